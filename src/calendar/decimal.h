// Decimal numbers in date and time texts, read and written the way the C library does it,
// but without locale look-ups or varargs: these sit on the hot path of every text
// conversion, so all but the rare shapes are inline.
#pragma once

#include <cstdint>
#include <cstring>

namespace qorn::calendar {

// '0'..'9' only: isdigit would consult the locale.
inline bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// The white space that atol and scanf skip in the C locale.
inline bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// A number read from a text and the character after its digits. Returned by value so
// that it travels in registers: the hot readers never store a half word to read it back.
struct number_at {
  const char* end;  // nullptr where a number was required and none was found
  std::int16_t value;
};

// Digits from p on, accumulated with the 16-bit wrap of an int (the low 16 bits
// of a wider sum are the same).
[[gnu::always_inline]] inline number_at read_digits(const char* p) {
  std::uint32_t n = 0;
  for (std::uint32_t d; (d = static_cast<unsigned char>(*p) - 48u) < 10; ++p) n = n * 10 + d;
  return {p, static_cast<std::int16_t>(static_cast<std::uint16_t>(n))};
}

// The rare shapes of a number for scan_number: white space or a sign in front.
number_at scan_signed_number(const char* p);

// A number as scanf's %d takes it: white space, an optional sign, then at least one digit.
[[gnu::always_inline]] inline number_at scan_number(const char* p) {
  // Most fields are two digits: those are read without the digit loop.
  if (is_digit(p[0]) && is_digit(p[1]) && !is_digit(p[2]))
    return {p + 2, static_cast<std::int16_t>((p[0] - '0') * 10 + (p[1] - '0'))};
  if (is_digit(*p)) return read_digits(p);
  return scan_signed_number(p);
}

// The number at p as atol yields it (0 when there is none). end is the character after
// its digits, or p itself when no digit was found.
inline number_at atol16(const char* p) {
  number_at n = scan_number(p);
  return n.end ? n : number_at{p, 0};
}

// Writers for the conversions "%d", "%2d", "%02d" and "%4d" of a 16-bit int, always inlined
// so that each writes straight into its form's text. Each returns the
// position after the characters written; none writes a terminator. Two digits at a time
// come from a table of the hundred pairs "00" to "99".
inline constexpr char digit_pairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

[[gnu::always_inline]] inline char* put_pair(char* out, std::uint32_t n) {
  std::memcpy(out, &digit_pairs[2 * n], 2);  // one two-byte copy rather than two
  return out + 2;
}

[[gnu::always_inline]] inline char* put_unsigned(char* out, std::uint32_t n) {
  if (n < 10) {
    *out = static_cast<char>('0' + n);
    return out + 1;
  }
  if (n < 100) return put_pair(out, n);
  if (n >= 10000) {
    *out++ = static_cast<char>('0' + n / 10000);
    n %= 10000;
    return put_pair(put_pair(out, n / 100), n % 100);
  }
  if (n >= 1000) return put_pair(put_pair(out, n / 100), n % 100);
  *out++ = static_cast<char>('0' + n / 100);
  return put_pair(out, n % 100);
}

[[gnu::always_inline]] inline char* put_d(char* out, std::int16_t value) {
  if (value < 0) {
    *out++ = '-';
    return put_unsigned(out, static_cast<std::uint32_t>(-static_cast<std::int32_t>(value)));
  }
  return put_unsigned(out, static_cast<std::uint32_t>(value));
}

// put_d out of line, for the rare values of the fixed-width writers: kept out of them so
// that they stay small enough to inline into the converters.
char* put_d_rare(char* out, std::int16_t value);

// A single digit gets a leading blank; a sign already makes two characters.
[[gnu::always_inline]] inline char* put_2d(char* out, std::int16_t value) {
  if (value >= 0 && value < 10) {
    out[0] = ' ';
    out[1] = static_cast<char>('0' + value);
    return out + 2;
  }
  return put_d_rare(out, value);
}

[[gnu::always_inline]] inline char* put_02d(char* out, std::int16_t value) {
  if (value >= 0 && value < 100) return put_pair(out, static_cast<std::uint32_t>(value));
  return put_d_rare(out, value);
}

// "%4d" of anything but a four-digit number: blanks in front up to the width of 4.
char* put_4d_padded(char* out, std::int16_t value);

[[gnu::always_inline]] inline char* put_4d(char* out, std::int16_t value) {
  if (value >= 1000 && value < 10000) {
    auto n = static_cast<std::uint32_t>(value);
    return put_pair(put_pair(out, n / 100), n % 100);
  }
  return put_4d_padded(out, value);
}

}  // namespace qorn::calendar
