// Validation of a date handed over in any of eleven forms, named by a form code.
#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include <cstdlib>
#include <cstring>

#include "calendar/calendar_number.h"
#include "calendar/decimal.h"
#include "calendar/year_days.h"
#include "date_support.h"

namespace qorn {
namespace {

using calendar::int16_value;
using calendar::is_digit;
using calendar::narrow_long;
using date_support::read_number_at;

// The Greg texts are examined in a work copy of this many characters; a longer text
// is refused rather than cut.
constexpr std::size_t work_copy = 15;

bool is_separator(char c) {
  return c == '/' || c == '-' || c == ' ';
}

// month is 1..12 as written.
std::uint8_t exists(int16_value month, int16_value day, int16_value year) {
  if (!month.fits || !day.fits || !year.fits) return 0;
  int16_value mo = narrow_long(month.value - 1);
  return mo.fits ? valid_date(mo.value, day.value, year.value) : 0;
}

std::uint8_t record_exists(ddate* record) {
  if (!record) return 0;
  std::uint8_t result = valid_date(record->mo, record->da, record->yr);
  std::free(record);
  return result;
}

// mm-dd-y... (or dd-mm-y... when day_first): two digits, a separator, two digits, a
// separator, then nothing but digits.
std::uint8_t greg_usa_or_euro(const char* s, bool day_first) {
  if (std::strlen(s) > work_copy) return 0;
  // Checked in order, so a short text stops at its terminator.
  if (!is_digit(s[0]) || !is_digit(s[1]) || !is_separator(s[2]) || !is_digit(s[3]) ||
      !is_digit(s[4]) || !is_separator(s[5]))
    return 0;
  for (const char* p = s + 6; *p; ++p)
    if (!is_digit(*p)) return 0;
  int16_value first = read_number_at(s, 0), second = read_number_at(s, 3);
  int16_value year = read_number_at(s, 6);
  return day_first ? exists(second, first, year) : exists(first, second, year);
}

// y...-mm-dd with at least two year digits; nothing after the day is examined.
std::uint8_t greg_jap(const char* s) {
  if (std::strlen(s) > work_copy) return 0;
  std::size_t n = 0;
  while (is_digit(s[n])) ++n;
  if (n < 2) return 0;
  if (!is_separator(s[n]) || !is_digit(s[n + 1]) || !is_digit(s[n + 2]) ||
      !is_separator(s[n + 3]) || !is_digit(s[n + 4]) || !is_digit(s[n + 5]))
    return 0;
  return exists(read_number_at(s, n + 1), read_number_at(s, n + 4), read_number_at(s, 0));
}

double double_at(const void* date) {
  double x;
  std::memcpy(&x, date, sizeof x);
  return x;
}

// Calendar and Cal-Cent split alike; the year goes to valid_date as it is.
std::uint8_t calendar_number_exists(double x) {
  calendar::date_parts p = calendar::split_calendar(x);
  if (!p.fits) return 0;
  return exists({p.m, true}, {p.d, true}, {p.y, true});
}

// Jul-A and Jul-B: the day of the year, fraction kept, within the year's length.
std::uint8_t year_and_day(double x) {
  int16_value year = calendar::year_of_year_day(x);
  if (!year.fits) return 0;
  double day = x - year.value * 1000.0;
  return day >= 1.0 && day <= 365.0 + isleapyear(year.value) ? 1 : 0;
}

std::uint8_t dos_date(const pc::date* d) {
  return exists({d->da_mon, true}, {d->da_day, true}, {d->da_year, true});
}

}  // namespace

std::uint8_t isvaliddate(const void* date, std::int16_t code) {
  if (!date) return 0;
  const char* text = static_cast<const char*>(date);
  switch (code) {
    case 1:
      return greg_usa_or_euro(text, false);
    case 2:
      return greg_usa_or_euro(text, true);
    case 3:
      return greg_jap(text);
    case 4:
      return calendar_number_exists(double_at(date));
    case 5:
    case 6:
      return year_and_day(double_at(date));
    case 7:
      return record_exists(Jultoddate(double_at(date)));
    case 8:
      return dos_date(static_cast<const pc::date*>(date));
    case 9: {
      const ddate* d = static_cast<const ddate*>(date);
      return valid_date(d->mo, d->da, d->yr);
    }
    case 10:
      return record_exists(shorttoddate(text));
    case 11:
      return record_exists(fulltoddate(text));
    default:
      return 0;
  }
}

}  // namespace qorn
