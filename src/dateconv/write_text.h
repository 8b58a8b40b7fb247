// Writing the text forms, character for character what sprintf gives with each form's
// format, without sprintf's cost.
#pragma once

#include <qorn/date.h>

#include "calendar/decimal.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {

inline char* put_text(char* out, const char* text) {
  while (*text) *out++ = *text++;
  return out;
}

// The branch is chosen at compile time from Field. Month words index the tables with month - 1, so
// the caller must already have checked 1..12.
template <text_field Field>
[[gnu::always_inline]] inline char* put_field(char* out, const workdate& date, std::int16_t year) {
  if constexpr (Field.what == field::abbreviation) {
    return put_text(out, MonthAbbr[date.month - 1]);
  } else if constexpr (Field.what == field::name) {
    return put_text(out, Months[date.month - 1]);
  } else {
    std::int16_t value = Field.what == field::month ? date.month
                         : Field.what == field::day ? date.day
                                                    : year;
    // Each style is its own branch: blank4 pads to four characters, so year 88 becomes "  88".
    if constexpr (Field.how == style::zero2) return calendar::put_02d(out, value);
    if constexpr (Field.how == style::blank4) return calendar::put_4d(out, value);
    return calendar::put_d(out, value);
  }
}

// The one or two characters between two fields, known when the form is compiled.
template <char First, char Second>
[[gnu::always_inline]] inline char* put_join(char* out) {
  *out++ = First;
  // A zero second character means a one-character join. Month-first forms join with ' ' and then
  // ", ".
  if constexpr (Second != '\0') *out++ = Second;
  return out;
}

// Form's layout is read at compile time, so each form gets its own writer with no loop over
// fields.
template <std::int16_t Form>
bool write_text(const workdate& date, char* text) {
  constexpr form_layout form = forms[Form];
  // Returns false without writing when the form prints a month word and the month is outside
  // 1..12.
  if (form.month_table && (date.month < 1 || date.month > 12)) return false;
  // For full-year forms, year 88 is written as 1988; the sum wraps in 16 bits.
  std::int16_t year = form.full_year ? static_cast<std::int16_t>(date.year + 1900) : date.year;
  char* out = put_field<form.fields[0]>(text, date, year);
  out = put_join<form.joins[0][0], form.joins[0][1]>(out);
  out = put_field<form.fields[1]>(out, date, year);
  out = put_join<form.joins[1][0], form.joins[1][1]>(out);
  // No join follows the third field; only the terminator comes after it.
  out = put_field<form.fields[2]>(out, date, year);
  *out = '\0';
  return true;
}

}  // namespace qorn::dateconv
