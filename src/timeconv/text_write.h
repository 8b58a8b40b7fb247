// Writing the working time as a text form, as sprintf would with the form's format.
// Kept inline: these run in every text conversion.
#pragma once

#include "calendar/decimal.h"
#include "timeconv/working_time.h"

namespace qorn::timeconv_detail {

using calendar::put_02d;
using calendar::put_2d;
using calendar::put_d;

// The hour a 12-hour clock shows: 0 is 12 (midnight), 13..23 are 1..11.
inline std::int16_t clock_hour(std::int16_t hours) {
  if (hours > 12) return static_cast<std::int16_t>(hours - 12);
  if (hours == 0) return 12;
  return hours;
}

[[gnu::always_inline]] inline char* write_colon_text(const working_time& t,
                                                     const text_layout& layout, char* p) {
  std::int16_t first = layout.twelve_hour ? clock_hour(t.hours) : t.hours;
  p = layout.padded ? put_02d(p, first) : put_d(p, first);
  *p++ = ':';
  p = put_02d(p, t.minutes);
  if (layout.fields >= 3) {
    *p++ = ':';
    p = put_02d(p, t.seconds);
  }
  if (layout.fields >= 4) {
    *p++ = '.';
    p = put_02d(p, t.hundredths);
  }
  if (layout.twelve_hour) {
    *p++ = ' ';
    *p++ = t.hours >= 12 ? 'P' : 'A';
    *p++ = 'M';
  }
  return p;
}

[[gnu::always_inline]] inline char* write_letter_text(const working_time& t,
                                                      const text_layout& layout, char* p) {
  // The unpadded forms blank-pad every field after the hours.
  bool zeros = layout.padded;
  p = zeros ? put_02d(p, t.hours) : put_d(p, t.hours);
  *p++ = 'h';
  p = zeros ? put_02d(p, t.minutes) : put_2d(p, t.minutes);
  *p++ = 'm';
  if (layout.fields >= 3) {
    p = zeros ? put_02d(p, t.seconds) : put_2d(p, t.seconds);
    *p++ = 's';
  }
  if (layout.fields >= 4) {
    p = zeros ? put_02d(p, t.hundredths) : put_2d(p, t.hundredths);
    *p++ = 'c';
  }
  return p;
}

inline std::size_t write_time_text(const working_time& t, const text_layout& layout, char* out) {
  char* end = layout.letters ? write_letter_text(t, layout, out) : write_colon_text(t, layout, out);
  *end = '\0';
  return static_cast<std::size_t>(end - out);
}

}  // namespace qorn::timeconv_detail
