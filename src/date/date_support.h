// What the date modules share beyond the calendar arithmetic: reading numbers as atol
// does, the year and day split of Jul-A and Jul-B, and building the heap results the
// caller frees.
#pragma once

#include <qorn/date.h>

#include <cstddef>
#include <cstdint>

#include "calendar/date_parts.h"
#include "calendar/narrow16.h"

namespace qorn::date_support {

// Reads a number the way atol does (white space, a sign, digits up to the first
// non-digit), narrowed to 16 bits. A nullptr text reads 0.
calendar::int16_value read_number(const char* text);
// The same from character pos of text; a position at or past the end reads 0.
calendar::int16_value read_number_at(const char* text, std::size_t pos);

// year x / 1000 and the day of that year into year, month and day. The day is truncated
// to a whole number before the month is looked up.
calendar::date_parts split_year_day(double x);

// Formats into a work buffer of scratch bytes and returns a new block holding just the
// text; nullptr when the text does not fit the work buffer or memory runs out.
char* format_text(std::size_t scratch, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// A new record; nullptr when a part does not fit 16 bits or memory runs out.
ddate* new_ddate(std::int64_t yr, std::int64_t da, std::int64_t mo);

}  // namespace qorn::date_support
