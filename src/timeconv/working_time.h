// The pieces of time_convert: the working time every form is read into and written
// from, and the layout of each text form.
#pragma once

#include <cstddef>
#include <cstdint>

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
// instead of colons and whether its leading fields are zero-padded.
struct text_layout {
  std::uint8_t fields;  // 0 for the forms that are not texts
  bool twelve_hour;
  bool letters;
  bool padded;
};

// The layout of form 1..24 (the caller has checked the range).
const text_layout& layout_of(std::int16_t form);

void read_time_text(const char* text, const text_layout& layout, working_time& t);
// Writes the zero-terminated text and returns its length (zero not counted).
std::size_t write_time_text(const working_time& t, const text_layout& layout, char* out);

// Forms 8..12.
void read_time_number(double value, std::int16_t form, working_time& t);
double time_number(const working_time& t, std::int16_t form);

// The longest text a form can produce (zero not counted); 0 for the other forms.
std::size_t longest_time_text(std::int16_t form);

}  // namespace qorn::timeconv_detail
