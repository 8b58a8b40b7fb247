// What the date modules share: reading numbers as atol does, 16-bit narrowing,
// taking numeric forms apart, and building the heap results the caller frees.
#pragma once

#include <qorn/date.h>

#include <cstddef>
#include <cstdint>

namespace qorn::date_support {

// A 16-bit int as the PC's arithmetic leaves it, and whether the true value fit.
struct int16_value {
  std::int16_t value;
  bool fits;
};

// Truncates toward zero. Out of range wraps modulo 65536; NaN and infinity give 0.
int16_value narrow(double v);
// Wraps a wider integer into 16 bits.
int16_value narrow_long(std::int64_t v);

// Reads a number the way atol does (white space, a sign, digits up to the first
// non-digit), narrowed to 16 bits. A nullptr text reads 0.
int16_value read_number(const char* text);
// The same from character pos of text; a position at or past the end reads 0.
int16_value read_number_at(const char* text, std::size_t pos);

bool is_digit(char c);

// A date taken apart; fits is false when any step left the 16-bit range.
struct date_parts {
  std::int16_t y, m, d;
  bool fits;
};

// year x / 10000, day x mod 100, month the rest: a Calendar or Cal-Cent number.
date_parts split_calendar(double x);
// A Julian day number into the full year, month 1..12 and day.
date_parts split_julian_day(double j);
// year x / 1000 and the day of that year into year, month and day.
date_parts split_year_day(double x);

// Formats into a work buffer of scratch bytes and returns a new block holding just the
// text; nullptr when the text does not fit the work buffer or memory runs out.
char* format_text(std::size_t scratch, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A new record; nullptr when a part does not fit 16 bits or memory runs out.
ddate* new_ddate(std::int64_t yr, std::int64_t da, std::int64_t mo);

}  // namespace qorn::date_support
