// Writing the number and record forms: Calendar, Cal-Cent, Jul-E, Jul-A, Jul-B, the DOS
// date record and ddate.
#pragma once

#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include "calendar/calendar_number.h"
#include "calendar/day_number.h"
#include "calendar/year_days.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {

// The working year is counted from 1900, so 1900 is added before the day count, e.g. 95 becomes
// 1995; the sum is held in 16 bits.
inline double jule_of(const workdate& date) {
  auto year = static_cast<std::int16_t>(date.year + 1900);
  return calendar::day_number(calendar::count_from_march(year, date.month), date.day);
}

// The leap test sees the working year, short or not, whichever form is written.
inline double day_of_year(const workdate& date) {
  return calendar::day_of_year(date.month, date.day, isleapyear(date.year) != 0);
}

// The form is chosen at compile time, and any family not listed returns false without writing. The
// destination is read as a double for the number forms and recast to its record type for the two
// record forms.
template <family Kind>
inline bool write_value(const workdate& date, void* destination) {
  auto* number = static_cast<double*>(destination);
  if constexpr (Kind == family::calendar) {
    *number = calendar::calendar_number(date.year, date.month, date.day);
    return true;
  } else if constexpr (Kind == family::calcent) {
    *number = calendar::calendar_number(date.year + 1900.0, date.month, date.day);
    return true;
  } else if constexpr (Kind == family::jule) {
    *number = jule_of(date);
    return true;
  } else if constexpr (Kind == family::jula || Kind == family::julb) {
    // A month outside 1 to 12 returns false and leaves the destination as it was.
    if (date.month < 1 || date.month > 12) return false;
    // Jul-B takes the full year and Jul-A the working year as it stands, so year 95 gives 1995 or
    // 95 before the day of year is joined to it.
    double year = Kind == family::julb ? date.year + 1900.0 : date.year;
    *number = calendar::year_day_number(year, day_of_year(date));
    return true;
  } else if constexpr (Kind == family::dos_date) {
    auto* record = static_cast<pc::date*>(destination);
    // The DOS record stores month and day as char.
    record->da_year = date.year;
    record->da_mon = static_cast<char>(date.month);
    record->da_day = static_cast<char>(date.day);
    return true;
  } else if constexpr (Kind == family::ddate_record) {
    auto* record = static_cast<ddate*>(destination);
    record->yr = date.year;
    record->da = date.day;
    // The ddate record counts months from zero, so March (3) is stored as 2.
    record->mo = static_cast<std::int16_t>(date.month - 1);
    return true;
  } else {
    return false;
  }
}

}  // namespace qorn::dateconv
