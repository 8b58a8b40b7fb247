// The numbered date converter: any of 43 forms into any other, through one working date.
#include <qorn/dateconv.h>

#include "dateconv/forms.h"

namespace qorn {

using dateconv::family;
using dateconv::form_layout;
using dateconv::forms;
using dateconv::workdate;

namespace {

bool is_form(std::int16_t form) {
  return form >= dateconv::first_form && form <= dateconv::last_form;
}

bool read_form(const void* source, const form_layout& form, workdate* date) {
  const auto* text = static_cast<const char*>(source);
  switch (form.kind) {
    case family::numbers:
      return dateconv::read_numbers(text, form, date);
    case family::month_first:
      return dateconv::read_month_first(text, form, date);
    case family::day_first:
      return dateconv::read_day_first(text, form, date);
    default:
      return dateconv::read_value(source, form.kind, date);
  }
}

bool write_form(const workdate& date, const form_layout& form, void* destination) {
  switch (form.kind) {
    case family::numbers:
    case family::month_first:
    case family::day_first:
      return dateconv::write_text(date, form, static_cast<char*>(destination));
    default:
      return dateconv::write_value(date, form.kind, destination);
  }
}

}  // namespace

std::uint8_t date_convert(const void* source, void* destination, std::int16_t stype,
                          std::int16_t dtype) {
  if (!source || !destination || !is_form(stype)) return 0;
  workdate date{};
  if (!read_form(source, forms[stype], &date)) return 0;
  if (!is_form(dtype)) return 0;
  return write_form(date, forms[dtype], destination) ? 1 : 0;
}

}  // namespace qorn
