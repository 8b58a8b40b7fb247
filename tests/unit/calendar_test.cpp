/*
 * Checks the calendar helpers against the C library and against each other. It compares the digit
 * writers with snprintf, the number scanner with scanf's 16-bit wrap, and the narrowing helpers
 * with truncation that keeps the low 16 bits. It then walks every day from 1 March 1900 to 28
 * February 2100 to check that day numbers count up by one and convert back to the same date.
 * Day-of-year conversion is checked in both directions for common and leap years.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "calendar/day_number.h"
#include "calendar/decimal.h"
#include "calendar/narrow16.h"
#include "calendar/year_days.h"

namespace {

using namespace qorn::calendar;

// The writer fills a local buffer and returns the end of what it wrote, so no terminator is
// needed. Sixteen bytes hold the widest case, "-32768".
template <typename Put>
std::string put(Put writer, std::int16_t value) {
  char out[16];
  char* end = writer(out, value);
  return std::string(out, end);
}

TEST(CalendarDigits, WritersMatchSnprintfForEvery16BitValue) {
  // All 65536 values are tried, so the sign, the padding and the extremes -32768 and 32767 are
  // each compared with snprintf.
  for (int v = -32768; v <= 32767; ++v) {
    auto value = static_cast<std::int16_t>(v);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d", v);
    ASSERT_EQ(put(put_d, value), expected);
    std::snprintf(expected, sizeof expected, "%2d", v);
    ASSERT_EQ(put(put_2d, value), expected);
    std::snprintf(expected, sizeof expected, "%02d", v);
    ASSERT_EQ(put(put_02d, value), expected);
    std::snprintf(expected, sizeof expected, "%4d", v);
    ASSERT_EQ(put(put_4d, value), expected);
  }
}

struct ReadCase {
  const char* text;
  bool found;
  int value;
  int consumed;
};

TEST(CalendarDigits, ScansNumbersAsScanfDoesWithThe16BitWrap) {
  // A number wraps into 16 bits: "32768" gives -32768, and "65543" gives 7, since 65543 - 65536 =
  // 7. Leading whitespace is skipped, but a sign followed by a space or by a second sign finds
  // nothing. Scanning stops at the first non-digit, so "7-" consumes 1 character.
  const ReadCase cases[] = {
      {"07", true, 7, 2},         {" \t\n-12x", true, -12, 6}, {"+5", true, 5, 2},
      {"88-3", true, 88, 2},      {"123-", true, 123, 3},      {"7-", true, 7, 1},
      {"32767", true, 32767, 5},  {"32768", true, -32768, 5},  {"65543", true, 7, 5},
      {"-32769", true, 32767, 6}, {"", false, 0, 0},           {"-", false, 0, 0},
      {"+-1", false, 0, 0},       {"x1", false, 0, 0},         {" - 1", false, 0, 0},
  };
  for (const auto& c : cases) {
    number_at n = scan_number(c.text);
    EXPECT_EQ(n.end != nullptr, c.found) << c.text;
    // When nothing was found, end is null and value has no meaning.
    if (!n.end) continue;
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.end - c.text, c.consumed) << c.text;
  }
}

TEST(CalendarNarrowing, TruncatesTowardZeroAndKeepsTheLow16Bits) {
  struct Case {
    double x;
    int value;
    bool fits;
  };
  const double inf = std::numeric_limits<double>::infinity();
  // 4294967303 is 2^32 + 7, so its low 16 bits give 7. Infinities, NaN and 1e300 give 0. fits is
  // true only when the truncated value lies in -32768..32767.
  const Case cases[] = {
      {7.9, 7, true},           {-7.9, -7, true},         {32767.5, 32767, true},
      {-32768.9, -32768, true}, {32768.0, -32768, false}, {-32769.0, 32767, false},
      {65543.0, 7, false},      {4294967303.0, 7, false}, {-4294967303.0, -7, false},
      {1e300, 0, false},        {inf, 0, false},          {-inf, 0, false},
      {std::nan(""), 0, false},
  };
  for (const Case& c : cases) {
    int16_value n = narrow(c.x);
    EXPECT_EQ(n.value, c.value) << c.x;
    EXPECT_EQ(n.fits, c.fits) << c.x;
    EXPECT_EQ(truncate16(c.x), c.value) << c.x;
  }
  // 40000 keeps its low 16 bits as 40000 - 65536 = -25536 and does not fit.
  EXPECT_EQ(narrow_long(40000).value, 40000 - 65536);
  EXPECT_FALSE(narrow_long(40000).fits);
  EXPECT_TRUE(narrow_long(-32768).fits);
}

// The days from 1 March 1900 to 28 February 2100, one after another.
template <typename Visit>
void for_each_day_of_the_span(Visit visit) {
  for (int year = 1900; year <= 2100; ++year) {
    bool leap = qorn::isleapyear(static_cast<std::int16_t>(year)) != 0;
    for (int month = 1; month <= 12; ++month) {
      // The span starts in March 1900 and ends in February 2100, the range that the other tests
      // walk.
      if ((year == 1900 && month < 3) || (year == 2100 && month > 2)) continue;
      // days_in_month takes a zero-based month, hence month - 1.
      for (int day = 1; day <= days_in_month(month - 1, leap); ++day) visit(year, month, day);
    }
  }
}

// The month is counted from March first, and the day is then added to give the day number.
double day_number_of(int year, int month, int day) {
  return day_number(
      count_from_march(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month)),
      static_cast<std::int16_t>(day));
}

TEST(CalendarDayNumber, KnownDaysHaveTheirJulianDayNumbers) {
  EXPECT_EQ(day_number_of(1900, 3, 1), 2415080.0);
  EXPECT_EQ(day_number_of(1970, 1, 1), 2440588.0);  // the Unix epoch
  EXPECT_EQ(day_number_of(1988, 3, 15), 2447236.0);
  EXPECT_EQ(day_number_of(2000, 2, 29), 2451604.0);
  EXPECT_EQ(day_number_of(2100, 2, 28), 2488128.0);
}

TEST(CalendarDayNumber, CountsEveryDayOfTheSpanOnceAndTakesItApartAgain) {
  // Starting one below the first day makes each step check for exactly +1. Every month end and the
  // leap rules of 1900, 2000 and 2100 are crossed without a gap or repeat.
  double previous = day_number_of(1900, 3, 1) - 1;
  for_each_day_of_the_span([&](int year, int month, int day) {
    double n = day_number_of(year, month, day);
    ASSERT_EQ(n, previous + 1) << year << '-' << month << '-' << day;
    previous = n;
    // The round trip must fit in 16 bits and give back the same year, month and day.
    date_parts p = date_of_day_number(n);
    ASSERT_TRUE(p.fits);
    ASSERT_EQ(p.y, year);
    ASSERT_EQ(p.m, month);
    ASSERT_EQ(p.d, day);
  });
}

TEST(CalendarYearDays, EveryDayOfCommonAndLeapYearsBothWays) {
  for (bool leap : {false, true}) {
    int n = 0;
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= days_in_month(month - 1, leap); ++day) {
        ++n;
        auto m = static_cast<std::int16_t>(month);
        auto d = static_cast<std::int16_t>(day);
        // n counts days from 1 January, so 1 March is 60 in a common year and 61 in a leap year.
        ASSERT_EQ(day_of_year(m, d, leap), n) << month << '-' << day;
        month_and_day back = month_day_of_year(n, leap);
        ASSERT_EQ(back.month, month) << n;
        ASSERT_EQ(back.day, day) << n;
      }
    EXPECT_EQ(n, leap ? 366 : 365);
  }
}

TEST(CalendarYearDays, DaysOutsideTheYearStayInJanuaryOrDecember) {
  // Day 0 and NaN both stay in January as day 0. Day 400 of a common year stays in December: 400 -
  // 334 = 66.
  month_and_day none = month_day_of_year(0.0, false);
  EXPECT_EQ(none.month, 1);
  EXPECT_EQ(none.day, 0);
  month_and_day nan = month_day_of_year(std::nan(""), true);
  EXPECT_EQ(nan.month, 1);
  EXPECT_EQ(nan.day, 0);
  month_and_day beyond = month_day_of_year(400.0, false);
  EXPECT_EQ(beyond.month, 12);
  EXPECT_EQ(beyond.day, 66);
}

}  // namespace
