#include <gtest/gtest.h>
#include <qorn/date.h>

#include <limits>

#include "date_test_support.h"

namespace {

using date_test::take;

TEST(CalendarToGreg, WritesTheYearAsSplit) {
  struct Case {
    double calendar;
    const char* usa;
    const char* euro;
    const char* jap;
  };
  const Case cases[] = {
      {880315.0, "03-15-88", "15-03-88", "88-03-15"},
      {50315.0, "03-15-5", "15-03-5", " 5-03-15"},
      {0.0, "00-00-0", "00-00-0", " 0-00-00"},
      {1000101.0, "01-01-100", "01-01-100", "100-01-01"},  // 100 takes the short format
      {1010115.0, "01-15-101", "15-01-101", " 101-01-15"},
      {19880315.0, "03-15-1988", "15-03-1988", "1988-03-15"},
      {880315.7, "03-15-88", "15-03-88", "88-03-15"},  // the fraction is dropped
      {-327689999.0, "-100-01--32768", "01--100--32768", "-32768--100-01"},
      // A part beyond 16 bits.
      {1e12, "<null>", "<null>", "<null>"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(take(qorn::CaltoGreg(c.calendar)), c.usa) << c.calendar;
    EXPECT_EQ(take(qorn::CaltoGregEuro(c.calendar)), c.euro) << c.calendar;
    EXPECT_EQ(take(qorn::CaltoGregJap(c.calendar)), c.jap) << c.calendar;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(take(qorn::CaltoGreg(nan)), "<null>");
}

TEST(CalendarToJulian, DayNumberAndYearDays) {
  struct Case {
    double calendar, jul_e, jul_a, jul_b;
  };
  const Case cases[] = {
      {880315.0, 2447236.0, 88075.0, 1988075.0},
      {880229.0, 2447221.0, 88060.0, 1988060.0},
      {870301.0, 2446856.0, 87060.0, 1987060.0},
      {991231.0, 2451544.0, 99365.0, 1999365.0},
      {0.0, 2414988.0, 0.0, 0.0},                   // month part 0 has no day of the year
      {1000101.0, 2451545.0, 100001.0, 2000001.0},  // short year 100 in January is 1999
      {1000301.0, 1757630.0, 100060.0, 2000060.0},  // from March on the year 100 itself
      {19880315.0, 2447236.0, 1988075.0, 3888075.0},
      {301.0, 2415080.0, 60.0, 1900060.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qorn::CaltoJul(c.calendar), c.jul_e) << c.calendar;
    EXPECT_EQ(qorn::CaltoJulA(c.calendar), c.jul_a) << c.calendar;
    EXPECT_EQ(qorn::CaltoJulB(c.calendar), c.jul_b) << c.calendar;
  }
}

TEST(CalendarToJulian, MonthOutsideTheYearGivesZero) {
  // 1009885 splits into short year 100, month 98, day 85, as a Greg-Jap text of a
  // date after 1999 reads; the month has no entry in daylist.
  const double months_outside[] = {1009885.0, 881315.0, 880015.0, -17919491.0, 1e12};
  for (double x : months_outside) {
    EXPECT_EQ(qorn::CaltoJulA(x), 0.0) << x;
    EXPECT_EQ(qorn::CaltoJulB(x), 0.0) << x;
    EXPECT_EQ(qorn::isvaliddate(&x, 4), 0) << x;
  }
  EXPECT_EQ(qorn::CaltoJul(1009885.0), 1760621.0);
}

TEST(CalCent, AddsOrTakesOffNineteenMillion) {
  EXPECT_EQ(qorn::CaltoCalCent(880315.0), 19880315.0);
  EXPECT_EQ(qorn::CalCenttoCal(19880315.0), 880315.0);
  EXPECT_EQ(qorn::CaltoCalCent(1000101.0), 20000101.0);
}

TEST(GregToCalendar, ReadsFixedPlaces) {
  struct Case {
    const char* text;
    double (*reader)(const char*);
    double want;
  };
  const Case cases[] = {
      {"03-15-88", qorn::GregtoCal, 880315.0},
      {"03-15-1988", qorn::GregtoCal, 19880315.0},
      {"03-15-5", qorn::GregtoCal, 50315.0},
      {"03x15y88", qorn::GregtoCal, 880315.0},  // separators are never examined
      {"03-15", qorn::GregtoCal, 315.0},        // positions past the end read 0
      {"", qorn::GregtoCal, 0.0},
      {nullptr, qorn::GregtoCal, 0.0},
      {"15-03-88", qorn::GregEurotoCal, 880315.0},
      {nullptr, qorn::GregEurotoCal, 0.0},
      {"88-03-15", qorn::GregJaptoCal, 880315.0},
      {" 5-03-15", qorn::GregJaptoCal, 50315.0},
      // A three-digit year pushes month and day one place on; atol reads the sign.
      {"101-01-15", qorn::GregJaptoCal, 1009885.0},
      {nullptr, qorn::GregJaptoCal, 0.0},
      {"03-15-88", qorn::GregtoCalCent, 19880315.0},
      {"03-15-1988", qorn::GregtoCalCent, 19880315.0},
      {"03-15-5", qorn::GregtoCalCent, 19050315.0},
      {"01-15-101", qorn::GregtoCalCent, 1010115.0},  // 100 and more is a full year
      {nullptr, qorn::GregtoCalCent, 0.0},
      {"15-03-88", qorn::GregEurotoCalCent, 19880315.0},
      {nullptr, qorn::GregEurotoCalCent, 0.0},
      {"88-03-15", qorn::GregJaptoCalCent, 19880315.0},
      {"1988-03-15", qorn::GregJaptoCalCent, 19880315.0},
      {"88/03/15", qorn::GregJaptoCalCent, 19880315.0},
      {"101-01-15", qorn::GregJaptoCalCent, 1010115.0},
      {"1988", qorn::GregJaptoCalCent, 19880000.0},  // no separator: month and day read 0
      {"8", qorn::GregJaptoCalCent, 19080000.0},
      {nullptr, qorn::GregJaptoCalCent, 0.0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.reader(c.text), c.want) << (c.text ? c.text : "null");
}

TEST(GregToCalendar, LongDigitRunsWrapAtSixteenBits) {
  // 70000 leaves 16 bits: like the PC's int it wraps to 4464.
  EXPECT_EQ(qorn::GregtoCal("03-15-70000"), 44640315.0);
}

TEST(SerialConversions, CalendarRoundTripsThroughTheTexts) {
  for (double calendar : {880315.0, 991231.0, 850101.0, 880229.0}) {
    char* usa = qorn::CaltoGreg(calendar);
    char* euro = qorn::CaltoGregEuro(calendar);
    char* jap = qorn::CaltoGregJap(calendar);
    EXPECT_EQ(qorn::GregtoCal(usa), calendar);
    EXPECT_EQ(qorn::GregEurotoCal(euro), calendar);
    EXPECT_EQ(qorn::GregJaptoCal(jap), calendar);
    EXPECT_EQ(qorn::GregJaptoCalCent(jap), qorn::CaltoCalCent(calendar));
    std::free(usa);
    std::free(euro);
    std::free(jap);
  }
}

}  // namespace
