// Reading the text forms into the working time, the way sscanf reads "%d" and "%2d".
// Kept inline: these run in every text conversion.
#pragma once

#include "calendar/decimal.h"
#include "timeconv/working_time.h"

namespace qorn::timeconv_detail {

using calendar::is_digit;
using calendar::is_space;

// One decimal integer after optional white space and sign, of at most `width`
// characters (sign included) when width is not 0. Digits beyond 16 bits wrap, as
// they did in a 16-bit int. Returns false when no digit comes.
inline bool read_number(const char*& p, int width, std::int16_t& out) {
  // The usual field: one or two bare digits.
  if (is_digit(p[0])) {
    unsigned value = static_cast<unsigned>(p[0] - '0');
    if (!is_digit(p[1])) {
      out = static_cast<std::int16_t>(value);
      p += 1;
      return true;
    }
    if (width == 2 || !is_digit(p[2])) {
      out = static_cast<std::int16_t>(value * 10 + static_cast<unsigned>(p[1] - '0'));
      p += 2;
      return true;
    }
  }
  while (is_space(*p)) ++p;
  int left = width == 0 ? -1 : width;
  bool negative = false;
  if (*p == '-' || *p == '+') {
    negative = *p == '-';
    ++p;
    --left;
  }
  std::uint16_t value = 0;
  bool any = false;
  while (left != 0 && is_digit(*p)) {
    value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(*p - '0'));
    ++p;
    --left;
    any = true;
  }
  if (!any) return false;
  if (negative) value = static_cast<std::uint16_t>(0u - value);
  out = static_cast<std::int16_t>(value);
  return true;
}

inline bool expect(const char*& p, char c) {
  if (*p != c) return false;
  ++p;
  return true;
}

// Hours, minutes[, seconds[, hundredths]]; true when every field of the layout was read.
inline bool read_colon_fields(const char*& p, std::uint8_t fields, working_time& t) {
  if (!read_number(p, 0, t.hours)) return false;
  if (!expect(p, ':') || !read_number(p, 2, t.minutes)) return false;
  if (fields < 3) return true;
  if (!expect(p, ':') || !read_number(p, 2, t.seconds)) return false;
  if (fields < 4) return true;
  return expect(p, '.') && read_number(p, 0, t.hundredths);
}

inline void read_letter_fields(const char*& p, std::uint8_t fields, working_time& t) {
  if (!read_number(p, 0, t.hours)) return;
  if (!expect(p, 'h') || !read_number(p, 2, t.minutes)) return;
  if (fields < 3) return;
  if (!expect(p, 'm') || !read_number(p, 2, t.seconds)) return;
  if (fields < 4) return;
  if (expect(p, 's')) read_number(p, 0, t.hundredths);
}

// Only a P (either case) makes an afternoon; a missing marker counts as morning.
inline void apply_marker(const char*& p, bool all_read, working_time& t) {
  char marker = 0;
  if (all_read) {
    while (is_space(*p)) ++p;
    marker = *p;
  }
  if (marker == 'P' || marker == 'p') {
    if (t.hours != 12) t.hours = static_cast<std::int16_t>(t.hours + 12);
  } else if (t.hours == 12) {
    t.hours = 0;
  }
}

inline void read_time_text(const char* text, const text_layout& layout, working_time& t) {
  const char* p = text;
  if (layout.letters) {
    read_letter_fields(p, layout.fields, t);
    return;
  }
  bool all_read = read_colon_fields(p, layout.fields, t);
  if (layout.twelve_hour) apply_marker(p, all_read, t);
}

}  // namespace qorn::timeconv_detail
