// Small numeric helpers: rounding, fractional part, factorial, the sum 1 + ... + n,
// mean, variance and standard deviation, and bit reversal.
//
// Plain functions without state. int is 16-bit here, as on the PC the library comes
// from, and summation keeps that width's wrap-around.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// value rounded to places decimals, with the tie-breaking of formatted output
// ("%.*f"), converted back to the nearest double: round(123456.78901, 2) is 123456.79.
// A negative number of places rounds to a whole number, as 0 places does. The text is
// built in a buffer large enough for any double at any number of places, so there is no
// limit on the value's size; from 1074 places on no double changes (every double is a
// multiple of 2^-1074), so more places than that act as 1074. Infinities and NaN come
// back as they went in.
QORN_API double round(double value, std::int16_t places);

// The fractional part with the sign of x: frac(-1.25) is -0.25, frac(-3.0) is 0.0.
QORN_API double frac(double x);

// n! as a double: 1.0 for every n below 2; 0.0 when the product would pass 1.7e308,
// that is for every n of 171 or more (170! is about 7.257e306).
QORN_API double factorial(std::int16_t n);

// 1 + 2 + ... + n in 16-bit arithmetic: n(n + 1) / 2 for n of 1 to 255, 1 for every n
// below 2; from n = 256 on the sum wraps around modulo 65536.
QORN_API std::int16_t summation(std::int16_t n);

// The statistics take n and an array whose elements 1 to n hold the values: element 0
// is never read, so the array has n + 1 doubles. They do not check n: an n of 0 gives
// NaN (0.0 / 0), and a negative n reads nothing and gives -0.0 (0.0 / n).
//
// The arithmetic mean of values[1..n].
QORN_API double average(std::int16_t n, const double* values);
// The population variance (divisor n) of values[1..n].
QORN_API double variance(std::int16_t n, const double* values);
// The square root of the variance.
QORN_API double stddev(std::int16_t n, const double* values);

// Bit k becomes bit w - 1 - k, for the widths 8, 16 and 32.
QORN_API std::uint8_t bitrevb(std::uint8_t value);
QORN_API std::uint16_t bitrevw(std::uint16_t value);
QORN_API std::uint32_t bitrevl(std::uint32_t value);

}  // namespace qorn
