// The months of a year and the day of the year, both ways: what Jul-A, Jul-B, the day
// counts of ddate records and date validation share.
#pragma once

#include <array>
#include <cstdint>

#include "calendar/narrow16.h"

namespace qorn::calendar {

// Days in month mo (0 = January): 30 in April, June, September and November, 28 or 29 in
// February, 31 in every other month, and 31 for any mo outside 0..11 as well.
constexpr int days_in_month(int mo, bool leap) {
  switch (mo) {
    case 1:
      return leap ? 29 : 28;
    case 3:
    case 5:
    case 8:
    case 10:
      return 30;
    default:
      return 31;
  }
}

// Days of a common year before each month (0 = January), the year's length last: the
// running sum of days_in_month, 0 31 59 90 120 151 181 212 243 273 304 334 365.
inline constexpr std::array<std::int16_t, 13> days_before_month = [] {
  std::array<std::int16_t, 13> table{};
  for (int mo = 0; mo < 12; ++mo)
    table[mo + 1] = static_cast<std::int16_t>(table[mo] + days_in_month(mo, false));
  return table;
}();

// The same counts as doubles, for month_day_of_year's search, which compares them with a
// double day: converting each count there took longer than the search.
inline constexpr std::array<double, 13> days_before_month_double = [] {
  std::array<double, 13> table{};
  for (int mo = 0; mo < 13; ++mo) table[mo] = days_before_month[mo];
  return table;
}();

// Day of the year of day `day` of month `month` (1..12, which the caller has checked), 1 for
// 1 January; the leap day counts from March on. Wraps into 16 bits as the PC's int did.
inline std::int16_t day_of_year(std::int16_t month, std::int16_t day, bool leap) {
  int before = days_before_month[month - 1] + (leap && month > 2 ? 1 : 0);  // 0..335
  return wrap16(before + day);  // 1..366 for a real date
}

struct month_and_day {
  std::int16_t month;  // 1..12
  std::int16_t day;
};

// The month and day of day d of the year. In a leap year day 60 is 29 February and the
// days after it read one less on the common year's table. The month is the last one whose
// count of days before it is below d (January for d <= 0 or NaN, December for d beyond
// the year); the day is d less that count, truncated and wrapped into 16 bits, so a
// fraction or a day beyond the month's length carries into it rather than into the next.
inline month_and_day month_day_of_year(double d, bool leap) {
  if (leap && d == 60.0) return {2, 29};
  if (leap && d > 60.0) d -= 1.0;  // 1..365 for a real date from here on
  int k = 0;                       // the month, 0..11
  if (d > 0.0) {
    // days_before_month[k] <= 31 * k, so d / 32 never passes the month and a step or two
    // up from there finds it.
    k = d < 384.0 ? static_cast<int>(d * 0.03125) : 11;
    while (k < 11 && days_before_month_double[k + 1] < d) ++k;
  }
  return {static_cast<std::int16_t>(k + 1), truncate16(d - days_before_month_double[k])};
}

// The year and day numbers Jul-A and Jul-B carry: year x 1000 + day of the year, the year
// short (Jul-A) or full (Jul-B).
inline double year_day_number(double year, double day) {
  return year * 1000.0 + day;
}

// The year part of a Jul-A or Jul-B number; the day is the number less year x 1000.
inline int16_value year_of_year_day(double x) {
  return narrow(x / 1000.0);
}

}  // namespace qorn::calendar
