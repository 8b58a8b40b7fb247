// Writing the number and record forms: Calendar, Cal-Cent, Jul-E, Jul-A, Jul-B, the DOS
// date record and ddate.
#pragma once

#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include "dateconv/forms.h"
#include "dateconv/julian_day.h"

namespace qorn::dateconv {

inline double jule_of(const workdate& date) {
  // January and February count as months 13 and 14 of the year before.
  std::int16_t y = static_cast<std::int16_t>(date.year + 1900);
  std::int16_t m = date.month;
  if (m > 2) {
    m = static_cast<std::int16_t>(m + 1);
  } else {
    m = static_cast<std::int16_t>(m + 13);
    y = static_cast<std::int16_t>(y - 1);
  }
  return floor_365_25(y) + floor_30_6001(m) + date.day + 1720982;
}

// The leap test sees the working year, short or not, whichever form is written.
inline double day_of_year(const workdate& date) {
  std::int16_t n = static_cast<std::int16_t>(daylist[date.month - 1] + date.day);
  if (isleapyear(date.year) && date.month > 2) n = static_cast<std::int16_t>(n + 1);
  return n;
}

template <family Kind>
inline bool write_value(const workdate& date, void* destination) {
  auto* number = static_cast<double*>(destination);
  if constexpr (Kind == family::calendar) {
    *number = date.year * 10000.0 + date.month * 100.0 + date.day;
    return true;
  } else if constexpr (Kind == family::calcent) {
    *number = (date.year + 1900.0) * 10000.0 + date.month * 100.0 + date.day;
    return true;
  } else if constexpr (Kind == family::jule) {
    *number = jule_of(date);
    return true;
  } else if constexpr (Kind == family::jula || Kind == family::julb) {
    if (date.month < 1 || date.month > 12) return false;
    *number = (Kind == family::julb ? date.year + 1900.0 : date.year) * 1000.0 + day_of_year(date);
    return true;
  } else if constexpr (Kind == family::dos_date) {
    auto* record = static_cast<pc::date*>(destination);
    record->da_year = date.year;
    record->da_mon = static_cast<char>(date.month);
    record->da_day = static_cast<char>(date.day);
    return true;
  } else if constexpr (Kind == family::ddate_record) {
    auto* record = static_cast<ddate*>(destination);
    record->yr = date.year;
    record->da = date.day;
    record->mo = static_cast<std::int16_t>(date.month - 1);
    return true;
  } else {
    return false;
  }
}

}  // namespace qorn::dateconv
