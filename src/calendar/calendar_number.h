// The Calendar and Cal-Cent numbers, year x 10000 + month x 100 + day, both ways.
#pragma once

#include <cmath>

#include "calendar/date_parts.h"
#include "calendar/narrow16.h"

namespace qorn::calendar {

inline double calendar_number(double year, double month, double day) {
  return year * 10000.0 + month * 100.0 + day;
}

// Year x / 10000, day x mod 100 and the month as the rest, taken apart in doubles with the
// day first, so that a fraction or an odd value splits the same way whatever its size: the
// year part is a short year for Calendar and a full one for Cal-Cent.
inline date_parts split_calendar(double x) {
  int16_value y = narrow(x / 10000.0);                        // 0..199 short, 1900..2099 full
  int16_value d = narrow(x - std::floor(x / 100.0) * 100.0);  // 0..99, 1..31 for a real day
  int16_value m = narrow((x - y.value * 10000.0 - d.value) / 100.0);  // 1..12 for a real date
  return {y.value, m.value, d.value, y.fits && m.fits && d.fits};
}

}  // namespace qorn::calendar
