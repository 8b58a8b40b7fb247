// Decimal numbers in texts, read and written the way the C library does it, but without
// locale look-ups or varargs: these sit on the hot path of every text conversion.
#pragma once

#include <cstdint>

namespace qorn::dateconv {

inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The white space that atol and scanf skip in the C locale.
inline bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// Digits from p on, accumulated with the 16-bit wrap of the original int. Returns the
// first character after them.
inline const char* read_digits(const char* p, std::int16_t* value) {
  std::uint16_t n = 0;
  while (is_digit(*p)) n = static_cast<std::uint16_t>(n * 10u + static_cast<unsigned>(*p++ - '0'));
  *value = static_cast<std::int16_t>(n);
  return p;
}

// A number as scanf's %d takes it: white space, an optional sign, then at least one
// digit. Returns the character after the digits, or nullptr when there are none.
inline const char* scan_number(const char* p, std::int16_t* value) {
  while (is_space(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!is_digit(*p)) return nullptr;
  std::int16_t n;
  p = read_digits(p, &n);
  *value = negative ? static_cast<std::int16_t>(-n) : n;
  return p;
}

// The number at p as atol yields it (0 when there is none), narrowed to 16 bits.
// *end is the character after its digits, or p itself when no digit was found.
inline std::int16_t atol16(const char* p, const char** end) {
  std::int16_t value = 0;
  const char* after = scan_number(p, &value);
  *end = after ? after : p;
  return value;
}

// Writers for the conversions "%d", "%02d" and "%4d" of a 16-bit int. Each returns the
// position after the characters written; none writes a terminator.
inline char* put_unsigned(char* out, std::uint32_t n) {
  char digits[5];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

inline char* put_d(char* out, std::int16_t value) {
  if (value < 0) {
    *out++ = '-';
    return put_unsigned(out, static_cast<std::uint32_t>(-static_cast<std::int32_t>(value)));
  }
  return put_unsigned(out, static_cast<std::uint32_t>(value));
}

inline char* put_02d(char* out, std::int16_t value) {
  if (value >= 0 && value < 10) {
    *out++ = '0';
    *out++ = static_cast<char>('0' + value);
    return out;
  }
  return put_d(out, value);
}

inline char* put_4d(char* out, std::int16_t value) {
  std::int32_t n = value;
  int width = n < 0 ? 2 : 1;
  for (std::int32_t rest = n < 0 ? -n : n; rest >= 10; rest /= 10) ++width;
  for (; width < 4; ++width) *out++ = ' ';
  return put_d(out, value);
}

}  // namespace qorn::dateconv
