// The pieces of time_convert: the working time every form is read into and written
// from, and the layout of each text form.
#pragma once

#include <qorn/timeconv.h>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace qorn::timeconv_detail {

struct working_time {
  std::int16_t days;
  std::int16_t hours;
  std::int16_t minutes;
  std::int16_t seconds;
  std::int16_t hundredths;
};

// A text form: how many numbers it carries (2 = hours and minutes, 3 adds seconds,
// 4 adds hundredths), whether it is a 12-hour text, whether it uses unit letters
// instead of colons and whether its fields are zero-padded.
struct text_layout {
  std::uint8_t fields;  // 0 for the forms that are not texts
  bool twelve_hour;
  bool letters;
  bool padded;
};

inline constexpr text_layout layouts[] = {
    {2, true, false, false},  {2, false, false, false}, {3, true, false, false},   // 1-3
    {3, false, false, false}, {4, true, false, false},  {4, false, false, false},  // 4-6
    {0, false, false, false}, {0, false, false, false}, {0, false, false, false},  // 7-9
    {0, false, false, false}, {0, false, false, false}, {0, false, false, false},  // 10-12
    {2, false, true, false},  {3, false, true, false},  {4, false, true, false},   // 13-15
    {2, true, false, true},   {2, false, false, true},  {3, true, false, true},    // 16-18
    {3, false, false, true},  {4, true, false, true},   {4, false, false, true},   // 19-21
    {2, false, true, true},   {3, false, true, true},   {4, false, true, true},    // 22-24
};

static_assert(std::size(layouts) == time_form_count, "one layout for every public form");

// The layout of form 1..time_form_count (the caller has checked the range).
inline const text_layout& layout_of(std::int16_t form) {
  return layouts[form - 1];
}

// The longest text a form can produce (zero not counted); 0 for the other forms.
// Every number is at most six characters ("-32768") and is followed by a separator or
// unit letter, except the last number of a colon text; a 12-hour text adds " AM".
constexpr std::size_t longest_time_text(std::int16_t form) {
  if (form < 1 || form > time_form_count || layouts[form - 1].fields == 0) return 0;
  const text_layout& layout = layouts[form - 1];
  std::size_t length = layout.fields * std::size_t{6};
  length += layout.letters ? layout.fields : layout.fields - 1u;
  return layout.twelve_hour ? length + 3 : length;
}

// The public table's kinds and sizes agree with the layouts: a text form has fields and
// room for its longest text with the zero, the other forms have none.
constexpr bool layouts_match_public_forms() {
  for (std::int16_t n = 1; n <= time_form_count; ++n) {
    const time_form& form = time_forms[n - 1];
    const bool text = form.kind == time_form_kind::text;
    if (form.number != n || text != (layouts[n - 1].fields != 0)) return false;
    if (text && form.size != longest_time_text(n) + 1) return false;
  }
  return true;
}
static_assert(layouts_match_public_forms(), "time_forms and the layouts disagree");

// The number forms (time_form_kind::number).
void read_time_number(double value, std::int16_t form, working_time& t);
double time_number(const working_time& t, std::int16_t form);

}  // namespace qorn::timeconv_detail
