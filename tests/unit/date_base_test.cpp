/*
 * Checks the date basics: leap years for short and full years, month/day/year validity with
 * zero-based months, the month name lookup with its null for bad months, and the name and
 * day-count tables.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>

#include <cstring>

namespace {

TEST(IsLeapYear, ShortAndFullYears) {
  struct Case {
    std::int16_t year;
    int leap;
  };
  // 88 counts as leap like 1988, but 0 and 100 do not, while 4 and -4 do.
  const Case cases[] = {{88, 1},   {1988, 1}, {2000, 1}, {1600, 1}, {4, 1},    {0, 0},
                        {1900, 0}, {1700, 0}, {87, 0},   {100, 0},  {2100, 0}, {-4, 1}};
  for (const Case& c : cases) EXPECT_EQ(qorn::isleapyear(c.year), c.leap) << c.year;
}

TEST(ValidDate, MonthDayYearTriples) {
  struct Case {
    std::int16_t mo, da, yr;
    int valid;
  };
  // The month is zero-based: 1,29 is 29 February, 11,31 is 31 December, 3,31 is 31 April, and 12
  // is out of range.
  const Case cases[] = {{1, 29, 88, 1},  {1, 29, 0, 0},  {1, 29, 2000, 1}, {1, 29, 1900, 0},
                        {11, 31, 88, 1}, {12, 1, 88, 0}, {-1, 1, 88, 0},   {3, 31, 88, 0},
                        {3, 30, 88, 1},  {0, 0, 88, 0},  {0, 31, 88, 1},   {0, 32, 88, 0},
                        {1, 28, 87, 1},  {1, 29, 87, 0}, {10, 31, 88, 0},  {6, 31, 88, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(qorn::valid_date(c.mo, c.da, c.yr), c.valid) << c.mo << ' ' << c.da << ' ' << c.yr;
}

TEST(MonthExpand, NamesAndOutOfRange) {
  EXPECT_STREQ(qorn::monthexpand(0), "January");
  EXPECT_STREQ(qorn::monthexpand(11), "December");
  EXPECT_EQ(qorn::monthexpand(12), nullptr);
  EXPECT_EQ(qorn::monthexpand(-1), nullptr);
}

TEST(DateTables, AbbreviationsAreTheNamesFirstThreeLetters) {
  // Each abbreviation matches its month name's first three letters.
  for (int m = 0; m < 12; ++m) EXPECT_EQ(std::strncmp(qorn::Months[m], qorn::MonthAbbr[m], 3), 0);
  EXPECT_STREQ(qorn::Days[0], "Sunday");
  EXPECT_STREQ(qorn::Days[6], "Saturday");
  // daylist holds the days before each zero-based month in a common year: 31 + 28 = 59 before
  // March, and 365 after December.
  EXPECT_EQ(qorn::daylist[2], 59);
  EXPECT_EQ(qorn::daylist[12], 365);
}

}  // namespace
