// Reading the number and record forms: Calendar, Cal-Cent, Jul-E, Jul-A, Jul-B, the DOS
// date record and ddate.
#pragma once

#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include <cmath>

#include "dateconv/forms.h"
#include "dateconv/julian_day.h"
#include "dateconv/truncate.h"

namespace qorn::dateconv {

// Calendar and Cal-Cent: the digit groups are taken apart in doubles, the day first, so a
// fraction or an odd value splits the same way whatever its size.
inline void read_calendar(double x, bool full_year, workdate* date) {
  std::int16_t year = truncate16(x / 10000.0);
  std::int16_t day = truncate16(x - std::floor(x / 100.0) * 100.0);
  date->month = truncate16((x - year * 10000.0 - day) / 100.0);
  date->day = day;
  date->year = full_year ? static_cast<std::int16_t>(year - 1900) : year;
}

// Exact for 1 March 1900 to 28 February 2100: the offset folds in that span's Gregorian
// correction.
inline void read_jule(double x, workdate* date) {
  double t = x - 1720982.0;
  std::int16_t c = truncate16((t - 122.1) / 365.25);
  double year_days = floor_365_25(c);
  std::int16_t e = truncate16((t - year_days) / 30.6001);
  date->day = truncate16(t - year_days - floor_30_6001(e));
  date->month = static_cast<std::int16_t>(e < 14 ? e - 1 : e - 13);
  std::int16_t year = date->month < 3 ? static_cast<std::int16_t>(c + 1) : c;
  date->year = static_cast<std::int16_t>(year - 1900);
}

// daylist as doubles, for the month search of the Julian forms below, which compares the
// counts with a double day: converting each count there took longer than the search.
inline constexpr double days_before[13] = {0,   31,  59,  90,  120, 151, 181,
                                           212, 243, 273, 304, 334, 365};

// The leap test sees the year as the number carries it: short for Jul-A, full for Jul-B.
// The leap test comes first: no double has to be kept across the call.
inline void read_julian(const double* source, bool full_year, workdate* date) {
  std::int16_t y = truncate16(*source / 1000.0);
  bool leap = isleapyear(y) != 0;
  double d = *source - y * 1000.0;
  if (leap && d == 60.0) {
    date->month = 2;
    date->day = 29;
  } else {
    if (leap && d > 60.0) d -= 1.0;
    // The last month k (0 for none) whose daylist[k] is below d. daylist[k] <= 31 * k, so
    // d / 32 never passes it and a step or two up from there finds it.
    int k = 0;
    if (d > 0.0) {
      k = d < 384.0 ? static_cast<int>(d * 0.03125) : 11;
      while (k < 11 && days_before[k + 1] < d) ++k;
    }
    date->month = static_cast<std::int16_t>(k + 1);
    date->day = truncate16(d - days_before[k]);
  }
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
