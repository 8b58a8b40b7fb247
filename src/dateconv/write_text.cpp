// Writing the text forms, character for character what sprintf gives with each form's
// format, without sprintf's cost.
#include <qorn/date.h>

#include <cstring>

#include "dateconv/decimal.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {
namespace {

// Copies up to the terminator without copying it and returns the position after the last
// character, so calls can be chained.
char* put_text(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

// Plain and text styles both fall to "%d"; month words never reach here because write_text handles
// them itself.
char* put_number(char* out, std::int16_t value, style how) {
  switch (how) {
    case style::zero2:
      return put_02d(out, value);
    case style::blank4:
      return put_4d(out, value);
    default:
      return put_d(out, value);
  }
}

// True when a field is a month word, since those index the month tables with month - 1.
bool uses_month_table(const form_layout& form) {
  for (const text_field& f : form.fields)
    if (f.what == field::abbreviation || f.what == field::name) return true;
  return false;
}

}  // namespace

// Writes the three fields in order, a join after each of the first two, then a terminator. It
// returns false before writing anything when a month word is needed and the month is outside
// 1..12. Three-number forms write any month value.
bool write_text(const workdate& date, const form_layout& form, char* text) {
  if (uses_month_table(form) && (date.month < 1 || date.month > 12)) return false;
  // A full-year form writes year 88 as 1988; the sum wraps in 16 bits.
  std::int16_t year = form.full_year ? static_cast<std::int16_t>(date.year + 1900) : date.year;
  char* out = text;
  for (int i = 0; i < 3; ++i) {
    const text_field& f = form.fields[i];
    switch (f.what) {
      case field::month:
        out = put_number(out, date.month, f.how);
        break;
      case field::day:
        out = put_number(out, date.day, f.how);
        break;
      case field::year:
        out = put_number(out, year, f.how);
        break;
      case field::abbreviation:
        out = put_text(out, MonthAbbr[date.month - 1]);
        break;
      case field::name:
        out = put_text(out, Months[date.month - 1]);
        break;
    }
    // No join follows the third field.
    if (i < 2) out = put_text(out, form.joins[i]);
  }
  *out = '\0';
  return true;
}

}  // namespace qorn::dateconv
