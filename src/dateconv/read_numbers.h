// Reading the three-number texts: "03-07-88", "7/3/1988" and their kin.
#pragma once

#include "calendar/decimal.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {

// As scanf with "%d-%d-%d" (or '/'): white space may precede each number, the separator
// must follow a number directly, and whatever follows the third number is ignored. A text
// with fewer than three numbers is not a date.
template <std::int16_t Form>
bool read_numbers(const char* text, workdate* date) {
  constexpr form_layout form = forms[Form];
  static_assert(form.kind == family::numbers);
  calendar::number_at first = calendar::scan_number(text);
  if (!first.end || *first.end != form.separator) return false;
  calendar::number_at second = calendar::scan_number(first.end + 1);
  if (!second.end || *second.end != form.separator) return false;
  calendar::number_at third = calendar::scan_number(second.end + 1);
  if (!third.end) return false;
  auto at = [&](std::uint8_t place) {
    return place == 0 ? first.value : place == 1 ? second.value : third.value;
  };
  std::int16_t year = at(form.year_at);
  date->month = at(form.month_at);
  date->day = at(form.day_at);
  date->year = form.full_year ? static_cast<std::int16_t>(year - 1900) : year;
  return true;
}

}  // namespace qorn::dateconv
