// The numbered date converter: any of 43 forms into any other, through one working date.
#include <qorn/dateconv.h>

#include "dateconv/forms.h"
#include "dateconv/read_numbers.h"
#include "dateconv/read_values.h"
#include "dateconv/write_text.h"
#include "dateconv/write_values.h"

namespace qorn {

using dateconv::family;
using dateconv::form_layout;
using dateconv::forms;
using dateconv::workdate;

namespace {

template <std::int16_t Form>
bool read_form(const void* source, workdate* date) {
  constexpr form_layout form = forms[Form];
  const auto* text = static_cast<const char*>(source);
  if constexpr (form.kind == family::numbers)
    return dateconv::read_numbers<Form>(text, date);
  else if constexpr (form.kind == family::month_first)
    return dateconv::read_month_first(text, form.fields[0].what == dateconv::field::name, date);
  else if constexpr (form.kind == family::day_first)
    return dateconv::read_day_first(text, form.full_year, date);
  else
    return dateconv::read_value<form.kind>(source, date);
}

template <std::int16_t Form>
bool write_form(const workdate& date, void* destination) {
  constexpr form_layout form = forms[Form];
  if constexpr (form.kind == family::numbers || form.kind == family::month_first ||
                form.kind == family::day_first)
    return dateconv::write_text<Form>(date, static_cast<char*>(destination));
  else
    return dateconv::write_value<form.kind>(date, destination);
}

// Every form number, for the switches below: each case runs the code made for its form.
// clang-format off
#define QORN_EACH_FORM(CASE)                                                              \
  CASE(1)  CASE(2)  CASE(3)  CASE(4)  CASE(5)  CASE(6)  CASE(7)  CASE(8)  CASE(9)  CASE(10) \
  CASE(11) CASE(12) CASE(13) CASE(14) CASE(15) CASE(16) CASE(17) CASE(18) CASE(19) CASE(20) \
  CASE(21) CASE(22) CASE(23) CASE(24) CASE(25) CASE(26) CASE(27) CASE(28) CASE(29) CASE(30) \
  CASE(31) CASE(32) CASE(33) CASE(34) CASE(35) CASE(36) CASE(37) CASE(38) CASE(39) CASE(40) \
  CASE(41) CASE(42) CASE(43)
// clang-format on

bool read_any(std::int16_t form, const void* source, workdate* date) {
#define QORN_READ_CASE(n) \
  case n:                 \
    return read_form<n>(source, date);
  switch (form) {
    QORN_EACH_FORM(QORN_READ_CASE)
    default:
      return false;
  }
#undef QORN_READ_CASE
}

bool write_any(std::int16_t form, const workdate& date, void* destination) {
#define QORN_WRITE_CASE(n) \
  case n:                  \
    return write_form<n>(date, destination);
  switch (form) {
    QORN_EACH_FORM(QORN_WRITE_CASE)
    default:
      return false;
  }
#undef QORN_WRITE_CASE
}

#undef QORN_EACH_FORM

}  // namespace

// A form number outside 1..43 falls to the switches' default.
std::uint8_t date_convert(const void* source, void* destination, std::int16_t stype,
                          std::int16_t dtype) {
  if (!source || !destination) return 0;
  workdate date;
  if (!read_any(stype, source, &date)) return 0;
  return write_any(dtype, date, destination) ? 1 : 0;
}

}  // namespace qorn
