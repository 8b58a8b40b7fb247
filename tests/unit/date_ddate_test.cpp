/*
 * Checks the ddate record functions of date.h: strtoddate and the month-word readers against the
 * writers ddatetostr, ddatetofull and ddatetoshort, then dayofyear, daysleft, diffddate and
 * dayofweek. Each heap text or record returned passes through date_test::take, which frees it and
 * turns null into "<null>" or nullopt, so a case compares by value. Records are written in the
 * field order yr, da, mo, with mo counted from 0 and yr as the short year, so {88, 15, 2} is 15
 * March 1988. The round-trip tests feed a writer's output straight into the matching reader.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>

#include <cmath>
#include <limits>
#include <string>

#include "date_test_support.h"

namespace {

using date_test::take;
using date_test::ymd;
using qorn::ddate;

// Each of the two separators may be '-' or '/' on its own, as the mixed "03-15/88" shows. The year
// takes whatever digits follow, so "01-01-0" gives year 0.
TEST(StrToDdate, ReadsTheFixedShape) {
  struct Case {
    const char* text;
    ymd want;
  };
  const Case cases[] = {{"03-15-88", {88, 15, 2}},
                        {"03/15/88", {88, 15, 2}},
                        {"03-15/88", {88, 15, 2}},
                        {"02-29-88", {88, 29, 1}},
                        {"01-01-0", {0, 1, 0}}};
  for (const Case& c : cases)
    EXPECT_TRUE(date_test::same(take(qorn::strtoddate(c.text)), c.want)) << c.text;
}

// Each rejected text breaks one rule: a day that does not exist (29 February 1987, 31 April, month
// 0 or 13), a one-digit month, a blank or dot separator, a missing day or year, or more than eight
// characters.
TEST(StrToDdate, RejectsOtherShapesAndMissingDays) {
  const char* const rejected[] = {
      "02-29-87",   "13-01-88", "3-15-88", "03 15 88", "03.15.88", "00-10-88",
      "04-31-88",   "03-15",    "03-1",    "",         "0",        "03-15-1988" /* longer than 8 */,
      "03-15-99999"};
  for (const char* text : rejected) EXPECT_FALSE(take(qorn::strtoddate(text))) << text;
  // A null pointer must give null, not a crash.
  EXPECT_FALSE(take(qorn::strtoddate(nullptr)));
}

TEST(DdateToStr, PadsEachNumberToTwoDigits) {
  struct Case {
    ddate record;
    const char* want;
  };
  // The year is written as it stands, so 5 becomes "05". The cases expect null for year 100, for a
  // negative year and for a four-digit day.
  const Case cases[] = {{{5, 7, 2}, "03-07-05"},
                        {{88, 31, 11}, "12-31-88"},
                        {{0, 1, 0}, "01-01-00"},
                        // More than eight characters would not fit the 9-byte result.
                        {{100, 1, 0}, "<null>"},
                        {{-5, 1, 0}, "<null>"},
                        {{88, 1234, 0}, "<null>"}};
  for (const Case& c : cases) EXPECT_EQ(take(qorn::ddatetostr(&c.record)), c.want) << c.want;
  EXPECT_EQ(take(qorn::ddatetostr(nullptr)), "<null>");
}

// Only the record from strtoddate goes through take; the written text is freed separately.
TEST(DdateToStr, ReadsBackThroughStrToDdate) {
  const ddate record{88, 15, 2};
  char* text = qorn::ddatetostr(&record);
  EXPECT_TRUE(date_test::same(take(qorn::strtoddate(text)), {88, 15, 2}));
  std::free(text);
}

// The full year is the short year plus 1900, so 88 gives 1988 and 101 gives 2001.
TEST(DdateToFullAndShort, MonthNameDayAndFullYear) {
  struct Case {
    ddate record;
    const char* full;
    const char* abbreviated;
  };
  // In 16 bits, 32000 + 1900 = 33900 wraps to 33900 - 65536 = -31636. The last case sets the two
  // writers apart: "September -32768, -30868" has 24 characters and gives null, while "Sep -32768,
  // -30868" has 18 and fits.
  const Case cases[] = {{{88, 5, 8}, "September 5, 1988", "Sep 5, 1988"},
                        {{88, 15, 2}, "March 15, 1988", "Mar 15, 1988"},
                        {{88, 30, 8}, "September 30, 1988", "Sep 30, 1988"},
                        {{101, 15, 0}, "January 15, 2001", "Jan 15, 2001"},
                        // The full year is worked out in 16 bits, like the rest.
                        {{32000, 1, 0}, "January 1, -31636", "Jan 1, -31636"},
                        // No month name outside 0..11.
                        {{88, 1, 12}, "<null>", "<null>"},
                        {{88, 1, -1}, "<null>", "<null>"},
                        // Too long for the 20-byte result.
                        {{-32768, -32768, 8}, "<null>", "Sep -32768, -30868"}};
  for (const Case& c : cases) {
    EXPECT_EQ(take(qorn::ddatetofull(&c.record)), c.full);
    EXPECT_EQ(take(qorn::ddatetoshort(&c.record)), c.abbreviated);
  }
  EXPECT_EQ(take(qorn::ddatetofull(nullptr)), "<null>");
  EXPECT_EQ(take(qorn::ddatetoshort(nullptr)), "<null>");
}

// The month word is matched without regard to case and must be a whole name. Repeated blanks are
// allowed, and a suffix after the day such as "th" is passed over. The reader subtracts 1900 from
// the year it reads, so 88 - 1900 = -1812 and 2001 gives 101. A day or year beyond 16 bits rejects
// the text.
TEST(FullToDdate, ReadsMonthWordDayAndYear) {
  struct Case {
    const char* text;
    bool ok;
    ymd want;
  };
  const Case cases[] = {{"March 15, 1988", true, {88, 15, 2}},
                        {"MARCH 15, 1988", true, {88, 15, 2}},
                        {"march   15th,   1988", true, {88, 15, 2}},
                        {"March 45, 1988", true, {88, 45, 2}},   // the day is not checked
                        {"March 15, 88", true, {-1812, 15, 2}},  // the texts carry full years
                        {"January 15, 2001", true, {101, 15, 0}},
                        {"Mar 15, 1988", false, {}},  // only full names
                        {"Marches 15, 1988", false, {}},
                        {"March 15 1988", false, {}},  // no comma
                        {"March", false, {}},          // no space
                        {"March x", false, {}},
                        {"March 15,", false, {}},
                        {"March 15, 40000", false, {}},    // the year does not fit 16 bits
                        {"March 99999, 1988", false, {}},  // nor the day
                        {"Septemberrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr 15, 1988", false, {}},
                        {"", false, {}}};
  // Rows marked ok compare all three fields; every other row must give null.
  for (const Case& c : cases) {
    auto got = take(qorn::fulltoddate(c.text));
    if (c.ok)
      EXPECT_TRUE(date_test::same(got, c.want)) << c.text;
    else
      EXPECT_FALSE(got) << c.text;
  }
  EXPECT_FALSE(take(qorn::fulltoddate(nullptr)));
}

// Only three-letter abbreviations are read, in any case; a full name or a two-letter prefix is
// refused.
TEST(ShortToDdate, ReadsOnlyTheAbbreviations) {
  EXPECT_TRUE(date_test::same(take(qorn::shorttoddate("Mar 15, 1988")), {88, 15, 2}));
  EXPECT_TRUE(date_test::same(take(qorn::shorttoddate("dec 31, 1999")), {99, 31, 11}));
  EXPECT_FALSE(take(qorn::shorttoddate("March 15, 1988")));
  EXPECT_FALSE(take(qorn::shorttoddate("Ma 15, 1988")));
  EXPECT_FALSE(take(qorn::shorttoddate(nullptr)));
}

// Every month index from 0 to 11 goes through both writers and back through the matching reader,
// so every entry of both name lists is exercised.
TEST(DdateTexts, RoundTripEveryMonth) {
  for (std::int16_t mo = 0; mo < 12; ++mo) {
    const ddate record{88, 9, mo};
    char* full = qorn::ddatetofull(&record);
    char* abbreviated = qorn::ddatetoshort(&record);
    EXPECT_TRUE(date_test::same(take(qorn::fulltoddate(full)), {88, 9, mo}));
    EXPECT_TRUE(date_test::same(take(qorn::shorttoddate(abbreviated)), {88, 9, mo}));
    std::free(full);
    std::free(abbreviated);
  }
}

// The cases expect daysleft to be the year's length minus dayofyear. The leap rule applies to yr
// as it stands. Years 0 and 100 are not leap, so 1 March gives 31 + 28 + 1 = 60; 2000 is leap and
// gives 31 + 29 + 1 = 61, and both leave 305.
TEST(DayOfYearAndDaysLeft, CountWithTheLeapDay) {
  struct Case {
    ddate record;
    int day_of_year, days_left;
  };
  const Case cases[] = {{{88, 1, 0}, 1, 365},   {{87, 1, 0}, 1, 364},  {{88, 31, 11}, 366, 0},
                        {{87, 31, 11}, 365, 0}, {{87, 1, 2}, 60, 305}, {{88, 1, 2}, 61, 305},
                        {{88, 28, 1}, 59, 307}, {{0, 1, 2}, 60, 305},  {{100, 1, 2}, 60, 305},
                        {{2000, 1, 2}, 61, 305}};
  for (const Case& c : cases) {
    EXPECT_EQ(qorn::dayofyear(&c.record), c.day_of_year) << c.record.yr << '/' << c.record.mo;
    EXPECT_EQ(qorn::daysleft(&c.record), c.days_left) << c.record.yr << '/' << c.record.mo;
  }
}

// For month 12 all twelve months of leap year 88 are counted, so 366 + 1 = 367 and 366 - 367 = -1.
// Month 32767 has no expected value; the call must only return.
TEST(DayOfYearAndDaysLeft, MonthsOutsideTheYearStayBounded) {
  const ddate after{88, 1, 12};   // counts all twelve months, then the day
  const ddate before{88, 1, -1};  // counts no month, but December's tail from January
  const ddate far{88, 1, 32767};
  EXPECT_EQ(qorn::dayofyear(&after), 367);
  EXPECT_EQ(qorn::daysleft(&after), -1);
  EXPECT_EQ(qorn::dayofyear(&before), 1);
  EXPECT_EQ(qorn::daysleft(&before), 396);
  (void)qorn::dayofyear(&far);  // wraps at 16 bits, must simply finish
  // A null record gives 0 from both functions.
  EXPECT_EQ(qorn::dayofyear(nullptr), 0);
  EXPECT_EQ(qorn::daysleft(nullptr), 0);
}

// The result counts from a to b, negative when b is earlier. From 1980 to 1990 there are three
// leap years, 1980, 1984 and 1988, so 10 × 365 + 3 = 3653.
TEST(DiffDdate, DaysFromAToB) {
  struct Case {
    ddate a, b;
    long want;
  };
  const Case cases[] = {{{87, 31, 11}, {88, 1, 0}, 1},
                        {{86, 1, 0}, {88, 1, 0}, 730},
                        {{88, 15, 2}, {88, 10, 2}, -5},
                        {{88, 1, 0}, {88, 31, 11}, 365},
                        {{80, 1, 0}, {90, 1, 0}, 3653},
                        // A later first date adds no whole years.
                        {{90, 1, 0}, {88, 1, 0}, 364 + 1}};
  for (const Case& c : cases) EXPECT_EQ(qorn::diffddate(&c.a, &c.b), c.want);
  const ddate any{88, 1, 0};
  // A null on either side gives 0.
  EXPECT_EQ(qorn::diffddate(nullptr, &any), 0);
  EXPECT_EQ(qorn::diffddate(&any, nullptr), 0);
}

// The cases expect a half day to round up to the next day and JD 0.0 to give Monday, 1. NaN and
// infinity give 0, and the sweep in steps of 0.37 covers many fractions, each of which must land
// in 0..6.
TEST(DayOfWeek, SundayIsZero) {
  struct Case {
    double jd;
    int want;
  };
  const Case cases[] = {{2447236.0, 2},  // 15 March 1988, Tuesday
                        {2451545.0, 6},  // 1 January 2000, Saturday
                        {2451544.0, 5}, {2451546.0, 0},
                        {0.0, 1},       {2447236.5, 3},  // a half day rounds to the next
                        {2451545.6, 0},                  // Saturday's next is Sunday, never 7
                        {-1.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(qorn::dayofweek(c.jd), c.want) << c.jd;
  EXPECT_EQ(qorn::dayofweek(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(qorn::dayofweek(std::numeric_limits<double>::infinity()), 0);
  for (double jd = 2447000.0; jd < 2447030.0; jd += 0.37) {
    int w = qorn::dayofweek(jd);
    EXPECT_TRUE(w >= 0 && w <= 6) << jd;
  }
}

}  // namespace
