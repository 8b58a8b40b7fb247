#include <gtest/gtest.h>
#include <qorn/pc/dos.h>

namespace {

using qorn::pc::clock_reading;

TEST(DosClock, FixedReadingFillsBothRecords) {
  clock_reading fixed{1988, 3, 7, 13, 5, 9, 7};
  qorn::pc::set_clock_for_testing(&fixed);
  qorn::pc::date d{};
  qorn::pc::time t{};
  qorn::pc::getdate(&d);
  qorn::pc::gettime(&t);
  qorn::pc::set_clock_for_testing(nullptr);
  EXPECT_EQ(d.da_year, 1988);
  EXPECT_EQ(d.da_mon, 3);
  EXPECT_EQ(d.da_day, 7);
  EXPECT_EQ(t.ti_hour, 13);
  EXPECT_EQ(t.ti_min, 5);
  EXPECT_EQ(t.ti_sec, 9);
  EXPECT_EQ(t.ti_hund, 7);
}

TEST(DosClock, HostClockGivesAPlausibleDate) {
  qorn::pc::date d{};
  qorn::pc::getdate(&d);
  EXPECT_GE(d.da_year, 2000);
  EXPECT_GE(d.da_mon, 1);
  EXPECT_LE(d.da_mon, 12);
}

}  // namespace
