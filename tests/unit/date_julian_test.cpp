/*
 * Checks the three Julian families of date.h. Jul-E numbers are Julian day numbers, Jul-A numbers
 * are the short year times 1000 plus the day of the year, and Jul-B numbers use the full year in
 * place of the short year. A Family bundles one family's six converters, so check can run them all
 * on one number against one Expected row. Text and record results pass through take, so nothing
 * leaks and a null compares as "<null>" or nullopt.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>

#include <limits>

#include "date_test_support.h"

namespace {

using date_test::take;
using date_test::ymd;

// What every conversion out of one Julian number should give.
struct Expected {
  // calendar is the yymmdd number with the short year and cal_cent the yyyymmdd number with the
  // full year, for example 880315.0 and 19880315.0.
  double calendar, cal_cent;
  const char *usa, *euro, *jap;
  ymd record;
};

// One family's converters, each taking the same double.
struct Family {
  const char* name;
  double (*to_cal)(double);
  double (*to_cal_cent)(double);
  char* (*to_usa)(double);
  char* (*to_euro)(double);
  char* (*to_jap)(double);
  qorn::ddate* (*to_ddate)(double);
};

const Family jul_e{"Jul-E",         qorn::JultoCal,      qorn::JultoCalCent,
                   qorn::JultoGreg, qorn::JultoGregEuro, qorn::JultoGregJap,
                   qorn::Jultoddate};
const Family jul_a{"Jul-A",          qorn::JulAtoCal,      qorn::JulAtoCalCent,
                   qorn::JulAtoGreg, qorn::JulAtoGregEuro, qorn::JulAtoGregJap,
                   qorn::JulAtoddate};
const Family jul_b{"Jul-B",          qorn::JulBtoCal,      qorn::JulBtoCalCent,
                   qorn::JulBtoGreg, qorn::JulBtoGregEuro, qorn::JulBtoGregJap,
                   qorn::JulBtoddate};

// SCOPED_TRACE tags any failure with the family and the input, since the six expectations share no
// other context.
void check(const Family& f, double x, const Expected& e) {
  SCOPED_TRACE(testing::Message() << f.name << ' ' << x);
  EXPECT_EQ(f.to_cal(x), e.calendar);
  EXPECT_EQ(f.to_cal_cent(x), e.cal_cent);
  EXPECT_EQ(take(f.to_usa(x)), e.usa);
  EXPECT_EQ(take(f.to_euro(x)), e.euro);
  EXPECT_EQ(take(f.to_jap(x)), e.jap);
  EXPECT_TRUE(date_test::same(take(f.to_ddate(x)), e.record));
}

// A fraction of .5 still gives the same day, as the first two rows show. The year 2000 comes out
// as short year 100, so its texts carry three year digits.
TEST(JulianDayNumber, TakenApartIntoEveryForm) {
  struct Case {
    double j;
    Expected e;
  };
  const Case cases[] = {
      {2447236.0, {880315.0, 19880315.0, "03-15-88", "15-03-88", "88-03-15", {88, 15, 2}}},
      {2447236.5, {880315.0, 19880315.0, "03-15-88", "15-03-88", "88-03-15", {88, 15, 2}}},
      {2451545.0, {1000101.0, 20000101.0, "01-01-100", "01-01-100", "100-01-01", {100, 1, 0}}},
      {2415080.0, {301.0, 19000301.0, "03-01-00", "01-03-00", "00-03-01", {0, 1, 2}}},
      {2415079.0, {229.0, 19000229.0, "02-29-00", "29-02-00", "00-02-29", {0, 29, 1}}},
      {2447221.0, {880229.0, 19880229.0, "02-29-88", "29-02-88", "88-02-29", {88, 29, 1}}},
      {2451544.0, {991231.0, 19991231.0, "12-31-99", "31-12-99", "99-12-31", {99, 31, 11}}},
  };
  for (const Case& c : cases) check(jul_e, c.j, c.e);
}

// JultoCalCent followed by CaltoJul must give j back, and the short calendar number must pass
// isvaliddate code 4.
TEST(JulianDayNumber, InverseOfCaltoJulAcrossTheSpan) {
  // 1 March 1900 to 28 February 2100, in steps that visit every day of the month.
  for (double j = 2415080.0; j < 2488128.0; j += 13.0) {
    double calendar = qorn::JultoCal(j);
    // ASSERT stops at the first failing day, so one break does not flood the log.
    ASSERT_EQ(qorn::CaltoJul(qorn::JultoCalCent(j)), j);
    ASSERT_EQ(qorn::isvaliddate(&calendar, 4), 1) << j;
  }
}

// A Jul-A number splits into x / 1000 as the short year and x % 1000 as the day of the year,
// counted over the months with the leap day. 88075 is 31 + 29 + 15, 15 March 1988; in 1987, day 60
// is already 1 March because February has 28 days.
TEST(JulianA, DayOfTheYearOnTheMonthTable) {
  struct Case {
    double x;
    Expected e;
  };
  const Case cases[] = {
      {88075.0, {880315.0, 19880315.0, "03-15-88", "15-03-88", "88-03-15", {88, 15, 2}}},
      {88060.0, {880229.0, 19880229.0, "02-29-88", "29-02-88", "88-02-29", {88, 29, 1}}},
      {88059.0, {880228.0, 19880228.0, "02-28-88", "28-02-88", "88-02-28", {88, 28, 1}}},
      {88061.0, {880301.0, 19880301.0, "03-01-88", "01-03-88", "88-03-01", {88, 1, 2}}},
      {87060.0, {870301.0, 19870301.0, "03-01-87", "01-03-87", "87-03-01", {87, 1, 2}}},
      {88366.0, {881231.0, 19881231.0, "12-31-88", "31-12-88", "88-12-31", {88, 31, 11}}},
      // Nothing is rejected: day 366 of a common year, day 0.
      {87366.0, {871232.0, 19871232.0, "12-32-87", "32-12-87", "87-12-32", {87, 32, 11}}},
      {88000.0, {880100.0, 19880100.0, "01-00-88", "00-01-88", "88-01-00", {88, 0, 0}}},
      {5074.0, {50315.0, 19050315.0, "03-15-05", "15-03-05", "05-03-15", {5, 15, 2}}},
      // A three-digit short year is already a full year for Cal-Cent.
      {101015.0, {1010115.0, 1010115.0, "01-15-101", "15-01-101", "101-01-15", {101, 15, 0}}},
  };
  for (const Case& c : cases) check(jul_a, c.x, c.e);
}

// Jul-B carries the full year. 2000060 is 31 + 29 = day 60 of leap year 2000, 29 February, while
// 1900060 is 1 March because 1900 is not leap.
TEST(JulianB, FullYearAndDayOfTheYear) {
  struct Case {
    double x;
    Expected e;
  };
  const Case cases[] = {
      {1988075.0, {880315.0, 19880315.0, "03-15-88", "15-03-88", "88-03-15", {88, 15, 2}}},
      {2000060.0, {1000229.0, 20000229.0, "02-29-100", "29-02-100", "100-02-29", {100, 29, 1}}},
      {1900060.0, {301.0, 19000301.0, "03-01-00", "01-03-00", "00-03-01", {0, 1, 2}}},
      {1905074.0, {50315.0, 19050315.0, "03-15-05", "15-03-05", "05-03-15", {5, 15, 2}}},
  };
  for (const Case& c : cases) check(jul_b, c.x, c.e);
}

// For ±1e15 and NaN, every family must give null texts and a null record.
TEST(JulianConversions, PartsBeyondSixteenBitsGiveNull) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const Family* f : {&jul_e, &jul_a, &jul_b}) {
    for (double x : {1e15, -1e15, nan}) {
      SCOPED_TRACE(testing::Message() << f->name << ' ' << x);
      EXPECT_EQ(take(f->to_usa(x)), "<null>");
      EXPECT_EQ(take(f->to_euro(x)), "<null>");
      EXPECT_EQ(take(f->to_jap(x)), "<null>");
      EXPECT_FALSE(take(f->to_ddate(x)));
      (void)f->to_cal(x);  // a number, wrapped: it need only be defined
      (void)f->to_cal_cent(x);
    }
  }
  // The short year of a Jul-E number far in the past no longer fits 16 bits.
  EXPECT_FALSE(take(qorn::Jultoddate(1720982.0 - 31000.0 * 365.25)));
  // The longest texts that 16-bit parts make still fit the 16-byte work buffer.
  EXPECT_EQ(take(qorn::JulAtoGreg(-32766999.0)), "01--999--32766");
}

}  // namespace
