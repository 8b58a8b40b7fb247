// The numbered date converter: any of 43 forms into any other, through one working date.
#include <qorn/dateconv.h>

#include <array>
#include <cstddef>
#include <utility>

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

// Chooses at compile time, from the form's layout in forms, which reader handles it: the three
// text families go to their parsers, any other kind to read_value for that kind with source passed
// on uncast.
template <std::int16_t Form>
bool read_form(const void* source, workdate* date) {
  constexpr form_layout form = forms[Form];
  const auto* text = static_cast<const char*>(source);
  // With if constexpr only the chosen branch is instantiated, so a form never needs the other
  // families' readers to compile for it.
  if constexpr (form.kind == family::numbers)
    return dateconv::read_numbers<Form>(text, date);
  else if constexpr (form.kind == family::month_first)
    return dateconv::read_month_first(text, form.fields[0].what == dateconv::field::name, date);
  else if constexpr (form.kind == family::day_first)
    return dateconv::read_day_first(text, form.full_year, date);
  else
    return dateconv::read_value<form.kind>(source, date);
}

// The three text families are written as text through the form's own layout; any other kind is
// written as a value by write_value.
template <std::int16_t Form>
bool write_form(const workdate& date, void* destination) {
  constexpr form_layout form = forms[Form];
  if constexpr (form.kind == family::numbers || form.kind == family::month_first ||
                form.kind == family::day_first)
    return dateconv::write_text<Form>(date, static_cast<char*>(destination));
  else
    return dateconv::write_value<form.kind>(date, destination);
}

// One reader and one writer made for each form, indexed by form number less 1.
using reader = bool (*)(const void* source, workdate* date);
using writer = bool (*)(const workdate& date, void* destination);

// Expands to one pointer per form, index 0 holding form 1, so readers[stype - 1] is the reader of
// form stype.
template <std::size_t... Index>
constexpr std::array<reader, sizeof...(Index)> readers_for(std::index_sequence<Index...>) {
  return {&read_form<static_cast<std::int16_t>(Index + 1)>...};
}
template <std::size_t... Index>
constexpr std::array<writer, sizeof...(Index)> writers_for(std::index_sequence<Index...>) {
  return {&write_form<static_cast<std::int16_t>(Index + 1)>...};
}

// Both tables have date_form_count entries, the same bound is_form checks, so a form that passes
// is_form always indexes a table entry.
constexpr auto readers = readers_for(std::make_index_sequence<date_form_count>{});
constexpr auto writers = writers_for(std::make_index_sequence<date_form_count>{});

bool is_form(std::int16_t form) {
  return form >= 1 && form <= date_form_count;
}

}  // namespace

std::uint8_t date_convert(const void* source, void* destination, std::int16_t stype,
                          std::int16_t dtype) {
  // Nothing is read for a null pointer or an unknown source form.
  if (!source || !destination || !is_form(stype)) return 0;
  workdate date;
  if (!readers[stype - 1](source, &date)) return 0;
  // The destination form is checked only after a successful read, so an unknown dtype returns 0
  // with destination unwritten.
  if (!is_form(dtype)) return 0;
  return writers[dtype - 1](date, destination) ? 1 : 0;
}

}  // namespace qorn
