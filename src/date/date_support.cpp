// Number reading, the Jul-A and Jul-B split, and heap results.
#include "date_support.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar/decimal.h"
#include "calendar/year_days.h"

namespace qorn::date_support {

using calendar::date_parts;
using calendar::int16_value;
using calendar::is_digit;
using calendar::narrow;
using calendar::narrow_long;

// A nullptr reads as 0 and fits. The value is the low 16 bits of the digits read, sign applied,
// with the digits taken modulo 2^32; fits holds only when the exact value lies in -32768..32767.
int16_value read_number(const char* text) {
  if (!text) return {0, true};
  const char* p = text;
  while (calendar::is_space(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // The magnitude is kept exactly until it is plainly too big, then only its wrap.
  std::uint32_t wrapped = 0;
  std::uint64_t magnitude = 0;
  for (; is_digit(*p); ++p) {
    unsigned digit = static_cast<unsigned>(*p - '0');
    wrapped = wrapped * 10u + digit;
    // Growth stops once the magnitude passes 32768, which is enough to decide fits and keeps it at
    // most 327689: for "40000" it stays 40000 and fits fails.
    if (magnitude <= 32768u) magnitude = magnitude * 10u + digit;
  }
  bool fits = negative ? magnitude <= 32768u : magnitude <= 32767u;
  // Negation is done unsigned: "-5" gives 0xFFFFFFFB, whose low 16 bits read as -5.
  std::uint32_t as_long = negative ? 0u - wrapped : wrapped;
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(as_long)), fits};
}

int16_value read_number_at(const char* text, std::size_t pos) {
  // A pos equal to the length would point at the terminator; refusing it here also keeps a pos
  // past the end from being read.
  if (!text || pos >= std::strlen(text)) return {0, true};
  return read_number(text + pos);
}

date_parts split_year_day(double x) {
  int16_value y = calendar::year_of_year_day(x);
  // The day is what remains of x after year x 1000; fits is false if either part left 16 bits,
  // though the month and day are still computed, so callers must check it.
  int16_value n = narrow(x - y.value * 1000.0);
  calendar::month_and_day day = calendar::month_day_of_year(n.value, isleapyear(y.value) != 0);
  return {y.value, day.month, day.day, y.fits && n.fits};
}

char* format_text(std::size_t scratch, const char* format, ...) {
  char work[32];
  // A text needing scratch bytes or more with its terminator returns nullptr rather than a cut
  // text: scratch 16 holds at most 15 characters.
  if (scratch > sizeof work) scratch = sizeof work;
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(work, scratch, format, args);
  va_end(args);
  if (length < 0 || static_cast<std::size_t>(length) >= scratch) return nullptr;
  // calloc zeroes the block, so the copied text ends terminated; the caller frees it.
  char* text = static_cast<char*>(std::calloc(static_cast<std::size_t>(length) + 1, 1));
  if (text) std::memcpy(text, work, static_cast<std::size_t>(length));
  return text;
}

ddate* new_ddate(std::int64_t yr, std::int64_t da, std::int64_t mo) {
  int16_value y = narrow_long(yr), d = narrow_long(da), m = narrow_long(mo);
  if (!y.fits || !d.fits || !m.fits) return nullptr;
  // calloc zeroes the whole record before the three fields are set.
  ddate* record = static_cast<ddate*>(std::calloc(1, sizeof(ddate)));
  if (!record) return nullptr;
  record->yr = y.value;
  record->da = d.value;
  record->mo = m.value;
  return record;
}

}  // namespace qorn::date_support
