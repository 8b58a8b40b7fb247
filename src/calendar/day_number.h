// The Julian day number (the Jul-E form) of a date, and the date of a Julian day number.
//
// Both count years from 1 March, so that the leap day is the last day of its year and the
// months from March repeat the lengths 31 30 31 30 31. With the year y and the month m so
// counted (March is 4, December 13, January and February 14 and 15 of the year before):
//
//   day number = floor(365.25 y) + floor(30.6001 m) + day + 1720982
//
// which is exact from 1 March 1900 to 28 February 2100 (day numbers 2415080 to 2488128).
// The constants:
//  - 365.25 = 1461 / 4: four years hold 3 x 365 + 366 = 1461 days, so floor(365.25 y) is
//    the days of the years before year y from year 0, a leap day every fourth year.
//  - 30.6001: March to July hold 31 + 30 + 31 + 30 + 31 = 153 days, 30.6 a month, and the
//    five months from August repeat them; floor(30.6 m) for m = 4..15 is 122 153 183 214 244
//    275 306 336 367 397 428 459, the start of each month 122 days on. The extra 0.0001 is
//    the formula's old guard against a product such as 30.6 x 5 rounding to just below
//    a whole number.
//  - 1720982 = 1722519 - 1524 - 13. The usual form of the formula counts years from
//    4717 BC (year -4716): 365.25 x 4716 = 1722519 days exactly, added back here because
//    y counts from year 0. On 1 January 4713 BC, where Julian day 0 falls, that count
//    stands at floor(365.25 x 3) + floor(30.6001 x 14) + 1 = 1095 + 428 + 1 = 1524.
//    And the Gregorian calendar runs 13 days ahead of the Julian one that the count
//    follows from 1 March 1900 to 28 February 2100: 12 before, 14 after, so outside the
//    span the count is a day off for every century leap day it skips or keeps.
//
// The reverse steps back the same way; its 122.1 is the 122 days that the count puts
// before 1 March, and a tenth more: floor(365.25 y) lies at most 0.75 below 365.25 y, so
// 1 March (count 123) falls in year y and the last day of February in year y - 1.
//
// The arithmetic is the PC's 16-bit int arithmetic: a month outside 1..12 or a year far
// outside the span passes through every step wrapped into 16 bits, and the value ranges
// written beside the steps are those of the span.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "calendar/date_parts.h"
#include "calendar/narrow16.h"

namespace qorn::calendar {

// The day number at which the count from year 0 stands at 0 (see above): a Friday.
inline constexpr std::int32_t count_origin = 1720982;

// floor(365.25 y), exactly: 365.25 y is 1461 y / 4, and >> 2 floors negative sums too.
inline std::int32_t days_before_year(std::int16_t y) {
  return (1461 * std::int32_t{y}) >> 2;  // 693975..766659 for y = 1900..2099
}

// floor(30.6001 m), with the double product rounded exactly as at run time. The months that
// real dates reach (4 to 15) come from a table made by that same product.
inline constexpr std::array<std::int32_t, 16> days_before_month_from_march = [] {
  std::array<std::int32_t, 16> table{};
  for (int m = 0; m < 16; ++m) table[m] = static_cast<std::int32_t>(30.6001 * m);
  return table;
}();

inline std::int32_t days_before_month_of(std::int16_t m) {
  if (m >= 0 && m < 16) return days_before_month_from_march[m];  // 122..459 for m = 4..15
  return static_cast<std::int32_t>(std::floor(30.6001 * m));
}

// The year and month counted from March, from a year and month 1..12.
struct year_from_march {
  std::int16_t year;
  std::int16_t month;  // 4..15
};

inline year_from_march count_from_march(std::int16_t year, std::int16_t month) {
  if (month > 2) return {year, wrap16(month + 1)};
  return {wrap16(year - 1), wrap16(month + 13)};
}

// The day number of day `day` of the year and month counted from March. Every term is a
// whole number far below 2^53, so adding them as integers and converting once gives
// exactly the sum of the doubles.
inline double day_number(year_from_march ym, std::int16_t day) {
  return days_before_year(ym.year)         // 693975..766659
         + days_before_month_of(ym.month)  // 122..459
         + day                             // 1..31
         + count_origin;                   // 2415080..2488128 in all
}

// The full year, month and day of day number n; fits is false when a step left 16 bits.
inline date_parts date_of_day_number(double n) {
  double t = n - count_origin;                                   // 694098..767146
  int16_value y = narrow((t - 122.1) / 365.25);                  // 1900..2099, counted from March
  double rest = t - days_before_year(y.value);                   // 123..488
  int16_value m = narrow(rest / 30.6001);                        // 4..15, counted from March
  int16_value d = narrow(rest - days_before_month_of(m.value));  // 1..31
  int16_value month = narrow_long(m.value < 14 ? m.value - 1 : m.value - 13);  // 1..12
  int16_value year = month.value < 3 ? narrow_long(y.value + 1) : y;           // 1900..2100
  return {year.value, month.value, d.value, y.fits && m.fits && d.fits && month.fits && year.fits};
}

}  // namespace qorn::calendar
