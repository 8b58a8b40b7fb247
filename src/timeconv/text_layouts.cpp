// The layouts of the 24 forms and the longest text each can produce.
#include "timeconv/working_time.h"

namespace qorn::timeconv_detail {
namespace {

constexpr text_layout layouts[24] = {
    {2, true, false, false},  {2, false, false, false}, {3, true, false, false},   // 1-3
    {3, false, false, false}, {4, true, false, false},  {4, false, false, false},  // 4-6
    {0, false, false, false}, {0, false, false, false}, {0, false, false, false},  // 7-9
    {0, false, false, false}, {0, false, false, false}, {0, false, false, false},  // 10-12
    {2, false, true, false},  {3, false, true, false},  {4, false, true, false},   // 13-15
    {2, true, false, true},   {2, false, false, true},  {3, true, false, true},    // 16-18
    {3, false, false, true},  {4, true, false, true},   {4, false, false, true},   // 19-21
    {2, false, true, true},   {3, false, true, true},   {4, false, true, true},    // 22-24
};

// Every number is at most six characters ("-32768"); each is followed by one
// separator or unit letter, except the last number of a colon text, and a 12-hour
// text ends in " AM" or " PM".
constexpr std::size_t longest_number = 6;

}  // namespace

const text_layout& layout_of(std::int16_t form) {
  return layouts[form - 1];
}

std::size_t longest_time_text(std::int16_t form) {
  if (form < 1 || form > 24) return 0;
  const text_layout& layout = layouts[form - 1];
  if (layout.fields == 0) return 0;
  std::size_t length = layout.fields * longest_number;
  length += layout.letters ? layout.fields : layout.fields - 1;
  if (layout.twelve_hour) length += 3;
  return length;
}

}  // namespace qorn::timeconv_detail
