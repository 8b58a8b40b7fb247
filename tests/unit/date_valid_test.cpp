/*
 * Checks isvaliddate, whose code picks how the pointer is read. Codes 1, 2 and 3 read Greg texts
 * in month-day-year, day-month-year and year-month-day order, and codes 10 and 11 read abbreviated
 * and full month texts. Codes 4 to 7 read doubles, 4 as calendar numbers and 7 as Julian day
 * numbers. Code 8 reads a qorn::pc::date and code 9 a ddate. The answer is 1 for a day that exists
 * and 0 otherwise.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include <limits>

namespace {

struct TextCase {
  const char* text;
  std::int16_t code;
  int want;
};

// The separators may be '-', '/' or ' '. A one-digit part, a dot, a letter in the year or a
// missing year separator each refuse the text, while "03-15-" with nothing after the last
// separator passes.
TEST(IsValidDate, GregTexts) {
  const TextCase cases[] = {
      {"02-29-88", 1, 1},
      {"02/29/1988", 1, 1},
      {"12 31 88", 1, 1},
      {"03-15-", 1, 1},  // an empty year is 1900
      {"02-29-00", 1, 0},
      {"13-01-88", 1, 0},
      {"04-31-88", 1, 0},
      {"2-29-88", 1, 0},
      {"02.29.88", 1, 0},
      {"02-29-8a", 1, 0},
      {"02-29", 1, 0},
      {"0", 1, 0},
      {"", 1, 0},
      {"00-10-88", 1, 0},
      {"29-02-88", 2, 1},
      {"31/12/1988", 2, 1},
      {"02-29-88", 2, 0},
      {"30-02-88", 2, 0},
      {"88-02-29", 3, 1},
      {"1988/02/29", 3, 1},
      {"1988 02 29 and more", 3, 0},  // longer than the 15-character work copy
      {"1988-02-29xx", 3, 1},         // nothing after the day is examined
      {"8-02-29", 3, 0},
      {"88-2-29", 3, 0},
      {"88-02-2", 3, 0},
      {"87-02-29", 3, 0},
      {"88", 3, 0},
      // Longer than the work copy: refused, not cut.
      {"02-28-0000000088", 1, 0},
      // Numbers that do not fit 16 bits: 70000 would wrap to 4464.
      {"03-01-70000", 1, 0},
      {"01-03-99999999999", 2, 0},
      {"70000-03-01", 3, 0},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(qorn::isvaliddate(c.text, c.code), c.want) << c.text << " code " << c.code;
}

// Code 10 accepts only abbreviations and code 11 only full names. Both check the day against the
// month and leap year.
TEST(IsValidDate, MonthTexts) {
  const TextCase cases[] = {
      {"Feb 29, 1988", 10, 1},      {"Feb 30, 1988", 10, 0},      {"Foo 1, 1988", 10, 0},
      {"February 29, 1988", 10, 0}, {"February 29, 1988", 11, 1}, {"February 29, 1987", 11, 0},
      {"Smarch 1, 1988", 11, 0},    {"March 1, 40000", 11, 0},    {"March 1", 11, 0}};
  for (const TextCase& c : cases)
    EXPECT_EQ(qorn::isvaliddate(c.text, c.code), c.want) << c.text << " code " << c.code;
}

// Code 4 takes both yymmdd and yyyymmdd. 19000229 fails because 1900 is not leap, while 20000229
// passes. For code 5 a fraction is not simply dropped: 88366.5 fails though 88366 passes.
TEST(IsValidDate, Numbers) {
  struct Case {
    double x;
    std::int16_t code;
    int want;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {880229.0, 4, 1},   {19880229.0, 4, 1}, {880230.0, 4, 0},  {19000229.0, 4, 0},
      {20000229.0, 4, 1}, {881301.0, 4, 0},   {1e12, 4, 0},      {nan, 4, 0},
      {inf, 4, 0},        {88366.0, 5, 1},    {1988366.0, 5, 1}, {88366.0, 6, 1},
      {87366.0, 5, 0},    {88000.0, 6, 0},    {88366.5, 5, 0},   {88365.5, 5, 1},
      {1e12, 5, 0},       {nan, 6, 0},        {2447221.0, 7, 1}, {2415079.0, 7, 0},
      {2447236.0, 7, 1},  {1e15, 7, 0},       {nan, 7, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qorn::isvaliddate(&c.x, c.code), c.want) << c.x << " code " << c.code;
}

// Code 8 reads a qorn::pc::date with a full year and months 1..12, and code 9 a ddate with the
// short year and months 0..11, so December is 12 in one and 11 in the other.
TEST(IsValidDate, Records) {
  const qorn::pc::date dec31{1988, 31, 12}, feb29_1900{1900, 29, 2}, feb29_1988{1988, 29, 2};
  const qorn::pc::date month13{1988, 1, 13}, month0{1988, 1, 0};
  EXPECT_EQ(qorn::isvaliddate(&dec31, 8), 1);
  EXPECT_EQ(qorn::isvaliddate(&feb29_1900, 8), 0);
  EXPECT_EQ(qorn::isvaliddate(&feb29_1988, 8), 1);
  EXPECT_EQ(qorn::isvaliddate(&month13, 8), 0);
  EXPECT_EQ(qorn::isvaliddate(&month0, 8), 0);

  const qorn::ddate good{88, 31, 11}, bad{88, 31, 12};
  EXPECT_EQ(qorn::isvaliddate(&good, 9), 1);
  EXPECT_EQ(qorn::isvaliddate(&bad, 9), 0);
}

// The text is a good date, so only the code can make these fail. A null pointer fails under every
// code from 0 to 12.
TEST(IsValidDate, UnknownCodesAndNull) {
  const char* text = "02-29-88";
  for (std::int16_t code : {0, 12, -1, 1000}) EXPECT_EQ(qorn::isvaliddate(text, code), 0) << code;
  for (std::int16_t code = 0; code <= 12; ++code) EXPECT_EQ(qorn::isvaliddate(nullptr, code), 0);
}

}  // namespace
