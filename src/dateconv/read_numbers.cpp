// Reading the three-number texts: "03-07-88", "7/3/1988" and their kin.
#include "dateconv/decimal.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {

// As scanf with "%d-%d-%d" (or '/'): white space may precede each number, the separator
// must follow a number directly, and whatever follows the third number is ignored. A text
// with fewer than three numbers is not a date.
bool read_numbers(const char* text, const form_layout& form, workdate* date) {
  std::int16_t numbers[3];
  const char* p = text;
  for (int i = 0; i < 3; ++i) {
    if (i > 0) {
      if (*p != form.separator) return false;
      ++p;
    }
    p = scan_number(p, &numbers[i]);
    if (!p) return false;
  }
  for (int i = 0; i < 3; ++i) {
    switch (form.fields[i].what) {
      case field::month:
        date->month = numbers[i];
        break;
      case field::day:
        date->day = numbers[i];
        break;
      default:
        date->year = form.full_year ? static_cast<std::int16_t>(numbers[i] - 1900) : numbers[i];
        break;
    }
  }
  return true;
}

}  // namespace qorn::dateconv
