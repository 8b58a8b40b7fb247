// Decimal formatting of 16-bit integers, byte for byte what sprintf gives for
// "%d", "%2d" and "%02d", without going through the C library's format parser.
// Times are mostly made of numbers below 100, so those take one table look-up.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace qorn::timeconv_detail {

inline constexpr std::array<char, 200> two_digit_table = [] {
  std::array<char, 200> table{};
  for (int i = 0; i < 100; ++i) {
    table[2 * i] = static_cast<char>('0' + i / 10);
    table[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return table;
}();

inline char* put_two_digits(char* out, unsigned value) {
  std::memcpy(out, &two_digit_table[2 * value], 2);
  return out + 2;
}

inline char* put_magnitude(char* out, unsigned value) {
  if (value < 10) {
    *out = static_cast<char>('0' + value);
    return out + 1;
  }
  if (value < 100) return put_two_digits(out, value);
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
  if (value >= 0 && value < 10) {
    out[0] = ' ';
    out[1] = static_cast<char>('0' + value);
    return out + 2;
  }
  return put_d(out, value);
}

// "%02d"
inline char* put_02d(char* out, std::int16_t value) {
  if (value >= 0 && value < 100) return put_two_digits(out, static_cast<unsigned>(value));
  return put_d(out, value);
}

}  // namespace qorn::timeconv_detail
