// Number reading, 16-bit narrowing, splitting of numeric forms and heap results.
#include "date_support.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qorn::date_support {

int16_value narrow(double v) {
  if (!std::isfinite(v)) return {0, false};
  double t = std::trunc(v);
  if (t >= -32768.0 && t <= 32767.0) return {static_cast<std::int16_t>(t), true};
  double low = std::fmod(t, 65536.0);  // exact for doubles
  if (low < 0) low += 65536.0;
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(low)), false};
}

int16_value narrow_long(std::int64_t v) {
  bool fits = v >= -32768 && v <= 32767;
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v))),
          fits};
}

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

int16_value read_number(const char* text) {
  if (!text) return {0, true};
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  // The magnitude is kept exactly until it is plainly too big, then only its wrap.
  std::uint32_t wrapped = 0;
  std::uint64_t magnitude = 0;
  for (; is_digit(*p); ++p) {
    unsigned digit = static_cast<unsigned>(*p - '0');
    wrapped = wrapped * 10u + digit;
    if (magnitude <= 32768u) magnitude = magnitude * 10u + digit;
  }
  bool fits = negative ? magnitude <= 32768u : magnitude <= 32767u;
  std::uint32_t as_long = negative ? 0u - wrapped : wrapped;
  return {static_cast<std::int16_t>(static_cast<std::uint16_t>(as_long)), fits};
}

int16_value read_number_at(const char* text, std::size_t pos) {
  if (!text || pos >= std::strlen(text)) return {0, true};
  return read_number(text + pos);
}

date_parts split_calendar(double x) {
  int16_value y = narrow(x / 10000.0);
  int16_value d = narrow(x - std::floor(x / 100.0) * 100.0);
  int16_value m = narrow((x - y.value * 10000.0 - d.value) / 100.0);
  return {y.value, m.value, d.value, y.fits && m.fits && d.fits};
}

date_parts split_julian_day(double j) {
  double n = j - 1720982.0;
  int16_value y = narrow((n - 122.1) / 365.25);
  double year_days = std::floor(y.value * 365.25);
  int16_value m = narrow((n - year_days) / 30.6001);
  int16_value d = narrow(n - year_days - std::floor(m.value * 30.6001));
  int16_value month = narrow_long(m.value < 14 ? m.value - 1 : m.value - 13);
  int16_value year = month.value < 3 ? narrow_long(y.value + 1) : y;
  return {year.value, month.value, d.value, y.fits && m.fits && d.fits && month.fits && year.fits};
}

date_parts split_year_day(double x) {
  int16_value y = narrow(x / 1000.0);
  int16_value n = narrow(x - y.value * 1000.0);
  bool fits = y.fits && n.fits;
  std::int16_t day = n.value;
  if (isleapyear(y.value)) {
    if (day == 60) return {y.value, 2, 29, fits};
    if (day > 60) --day;  // the rest of a leap year reads on the common-year table
  }
  int i = 11;
  while (i > 0 && daylist[i] >= day) --i;
  return {y.value, static_cast<std::int16_t>(i + 1), static_cast<std::int16_t>(day - daylist[i]),
          fits};
}

char* format_text(std::size_t scratch, const char* format, ...) {
  char work[32];
  if (scratch > sizeof work) scratch = sizeof work;
  va_list args;
  va_start(args, format);
  int length = std::vsnprintf(work, scratch, format, args);
  va_end(args);
  if (length < 0 || static_cast<std::size_t>(length) >= scratch) return nullptr;
  char* text = static_cast<char*>(std::calloc(static_cast<std::size_t>(length) + 1, 1));
  if (text) std::memcpy(text, work, static_cast<std::size_t>(length));
  return text;
}

ddate* new_ddate(std::int64_t yr, std::int64_t da, std::int64_t mo) {
  int16_value y = narrow_long(yr), d = narrow_long(da), m = narrow_long(mo);
  if (!y.fits || !d.fits || !m.fits) return nullptr;
  ddate* record = static_cast<ddate*>(std::calloc(1, sizeof(ddate)));
  if (!record) return nullptr;
  record->yr = y.value;
  record->da = d.value;
  record->mo = m.value;
  return record;
}

}  // namespace qorn::date_support
