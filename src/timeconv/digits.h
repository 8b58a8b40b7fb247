// Decimal formatting of 16-bit integers, byte for byte what sprintf gives for
// "%d", "%2d" and "%02d", without going through the C library's format parser.
#pragma once

#include <cstdint>

namespace qorn::timeconv_detail {

inline char* put_magnitude(char* out, unsigned value) {
  char reversed[5];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = reversed[--count];
  return out;
}

// "%d"
inline char* put_d(char* out, std::int16_t value) {
  int v = value;
  if (v < 0) {
    *out++ = '-';
    return put_magnitude(out, static_cast<unsigned>(-v));
  }
  return put_magnitude(out, static_cast<unsigned>(v));
}

// "%2d": a single digit gets a leading blank; a sign already makes two characters.
inline char* put_2d(char* out, std::int16_t value) {
  if (value >= 0 && value < 10) *out++ = ' ';
  return put_d(out, value);
}

// "%02d"
inline char* put_02d(char* out, std::int16_t value) {
  if (value >= 0 && value < 10) *out++ = '0';
  return put_d(out, value);
}

}  // namespace qorn::timeconv_detail
