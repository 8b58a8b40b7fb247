// Reading the number and record forms: Calendar, Cal-Cent, Jul-E, Jul-A, Jul-B, the DOS
// date record and ddate.
#pragma once

#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include "calendar/calendar_number.h"
#include "calendar/day_number.h"
#include "calendar/year_days.h"
#include "dateconv/forms.h"

namespace qorn::dateconv {

inline void read_calendar(double x, bool full_year, workdate* date) {
  calendar::date_parts p = calendar::split_calendar(x);
  date->month = p.m;
  date->day = p.d;
  date->year = full_year ? static_cast<std::int16_t>(p.y - 1900) : p.y;
}

// Exact for 1 March 1900 to 28 February 2100.
inline void read_jule(double x, workdate* date) {
  calendar::date_parts p = calendar::date_of_day_number(x);
  date->month = p.m;
  date->day = p.d;
  date->year = static_cast<std::int16_t>(p.y - 1900);
}

// The leap test sees the year as the number carries it: short for Jul-A, full for Jul-B.
// The leap test comes first, and the number is read again after it: no double has to be
// kept across the call.
[[gnu::always_inline]] inline void read_julian(const double* source, bool full_year,
                                               workdate* date) {
  std::int16_t y = calendar::year_of_year_day(*source).value;
  bool leap = isleapyear(y) != 0;
  calendar::month_and_day md = calendar::month_day_of_year(*source - y * 1000.0, leap);
  date->month = md.month;
  date->day = md.day;
  date->year = full_year ? static_cast<std::int16_t>(y - 1900) : y;
}

template <family Kind>
inline bool read_value(const void* source, workdate* date) {
  if constexpr (Kind == family::calendar || Kind == family::calcent) {
    read_calendar(*static_cast<const double*>(source), Kind == family::calcent, date);
    return true;
  } else if constexpr (Kind == family::jule) {
    read_jule(*static_cast<const double*>(source), date);
    return true;
  } else if constexpr (Kind == family::jula || Kind == family::julb) {
    read_julian(static_cast<const double*>(source), Kind == family::julb, date);
    return true;
  } else if constexpr (Kind == family::dos_date) {
    const auto* record = static_cast<const pc::date*>(source);
    date->year = record->da_year;
    date->day = static_cast<signed char>(record->da_day);
    date->month = static_cast<signed char>(record->da_mon);
    return true;
  } else if constexpr (Kind == family::ddate_record) {
    const auto* record = static_cast<const ddate*>(source);
    date->year = record->yr;
    date->day = record->da;
    date->month = static_cast<std::int16_t>(record->mo + 1);
    return true;
  } else {
    return false;
  }
}

}  // namespace qorn::dateconv
