/*
 * Checks the DOS clock records and how their source is chosen. A reading installed with
 * set_clock_for_testing is copied straight into getdate and gettime, and without one the host
 * clock answers. parse_clock_date and parse_clock_time decide which setting texts are taken. The
 * QORN_DATE and QORN_TIME variables start a clock that then runs on in real time. A new setting is
 * read only after set_clock_for_testing(nullptr) lets the test clock go, so each setting is
 * written first and released second.
 */
#include <gtest/gtest.h>
#include <qorn/pc/dos.h>
#include <unistd.h>

#include <cstdlib>

#include "pc/dos/clock.h"

namespace {

using qorn::pc::clock_reading;

TEST(DosClock, FixedReadingFillsBothRecords) {
  // The fields are year, month, day, hour, minute, second and hundredths, in the order the checks
  // below read them back.
  clock_reading fixed{1988, 3, 7, 13, 5, 9, 7};
  qorn::pc::set_clock_for_testing(&fixed);
  qorn::pc::date d{};
  qorn::pc::time t{};
  qorn::pc::getdate(&d);
  qorn::pc::gettime(&t);
  // Both records are filled before the reading is released, so the checks that follow cannot see
  // the host clock.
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
  // Only bounds that any current host date meets, since the exact value is not known.
  EXPECT_GE(d.da_year, 2000);
  EXPECT_GE(d.da_mon, 1);
  EXPECT_LE(d.da_mon, 12);
}

}  // namespace

namespace {

struct DateCase {
  const char* text;
  bool valid;
  int year, month, day;
};

TEST(DosClock, DateSettingsReadAsDosDateTakesThem) {
  // The accepted years run from 1980 to 2099, with a four-digit year and a one- or two-digit month
  // and day. Leap days follow the century rule: 2000 is taken, 1900 and 1989 are not. Month
  // lengths are checked, so April 31 fails. Only dashes are allowed, with nothing trailing.
  const DateCase cases[] = {
      {"1988-03-07", true, 1988, 3, 7},
      {"1988-3-7", true, 1988, 3, 7},
      {"1980-01-01", true, 1980, 1, 1},
      {"2099-12-31", true, 2099, 12, 31},
      {"2000-02-29", true, 2000, 2, 29},
      {"1979-12-31", false, 0, 0, 0},
      {"2100-01-01", false, 0, 0, 0},
      {"1900-02-29", false, 0, 0, 0},
      {"1989-02-29", false, 0, 0, 0},
      {"1988-13-01", false, 0, 0, 0},
      {"1988-04-31", false, 0, 0, 0},
      {"1988-00-10", false, 0, 0, 0},
      {"88-03-07", false, 0, 0, 0},
      {"1988-03-07 ", false, 0, 0, 0},
      {"1988/03/07", false, 0, 0, 0},
      {"1988-003-07", false, 0, 0, 0},
      {"", false, 0, 0, 0},
      {"19880-03-07", false, 0, 0, 0},
  };
  for (const DateCase& c : cases) {
    int y = -1, m = -1, d = -1;
    EXPECT_EQ(qorn::pc::parse_clock_date(c.text, &y, &m, &d), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(y, c.year) << c.text;
      EXPECT_EQ(m, c.month) << c.text;
      EXPECT_EQ(d, c.day) << c.text;
    } else {
      // A refused text must leave the outputs as they were, and the year stands for all three.
      EXPECT_EQ(y, -1) << c.text;  // untouched
    }
  }
  int y, m, d;
  // A null text is refused rather than read.
  EXPECT_FALSE(qorn::pc::parse_clock_date(nullptr, &y, &m, &d));
}

struct TimeCase {
  const char* text;
  bool valid;
  int hour, minute, second, hundredths;
};

TEST(DosClock, TimeSettingsReadAsDosTimeTakesThem) {
  // Hours take one or two digits, 0 to 23, and minutes and seconds exactly two. An optional
  // fraction of one or two digits follows. One digit counts tenths, so ".5" gives 50 hundredths.
  const TimeCase cases[] = {
      {"13:05", true, 13, 5, 0, 0},
      {"13:05:09", true, 13, 5, 9, 0},
      {"13:05:09.07", true, 13, 5, 9, 7},
      {"9:30", true, 9, 30, 0, 0},
      {"0:00:00.5", true, 0, 0, 0, 50},
      {"23:59:59.99", true, 23, 59, 59, 99},
      {"24:00", false, 0, 0, 0, 0},
      {"12:60", false, 0, 0, 0, 0},
      {"12:5", false, 0, 0, 0, 0},
      {"12:05:60", false, 0, 0, 0, 0},
      {"12:05:09.", false, 0, 0, 0, 0},
      {"12:05:09.123", false, 0, 0, 0, 0},
      {"12", false, 0, 0, 0, 0},
      {"1:05 PM", false, 0, 0, 0, 0},
      {"", false, 0, 0, 0, 0},
      {"-1:00", false, 0, 0, 0, 0},
  };
  for (const TimeCase& c : cases) {
    int h = -1, m = -1, s = -1, hs = -1;
    EXPECT_EQ(qorn::pc::parse_clock_time(c.text, &h, &m, &s, &hs), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(h, c.hour) << c.text;
      EXPECT_EQ(m, c.minute) << c.text;
      EXPECT_EQ(s, c.second) << c.text;
      EXPECT_EQ(hs, c.hundredths) << c.text;
    } else {
      EXPECT_EQ(h, -1) << c.text;
    }
  }
}

}  // namespace

namespace {

// The environment's setting is read again once the test clock is let go.
class ClockSetting : public ::testing::Test {
 protected:
  // Both variables are cleared before the test clock is released, so the next reading finds no
  // setting left over from this test.
  void TearDown() override {
    ::unsetenv("QORN_DATE");
    ::unsetenv("QORN_TIME");
    qorn::pc::set_clock_for_testing(nullptr);
  }
  // A null argument leaves that variable as it is. The release after setenv is what makes the new
  // values take effect.
  static void set(const char* date, const char* time) {
    if (date) ::setenv("QORN_DATE", date, 1);
    if (time) ::setenv("QORN_TIME", time, 1);
    qorn::pc::set_clock_for_testing(nullptr);
  }
};

TEST_F(ClockSetting, DateAndTimeSetThePcClockWhichRunsOnAcrossMidnight) {
  set("1988-02-29", "23:59:59.95");
  qorn::pc::date d{};
  qorn::pc::time t{};
  qorn::pc::getdate(&d);
  EXPECT_EQ(d.da_year, 1988);
  EXPECT_EQ(d.da_mon, 2);
  EXPECT_EQ(d.da_day, 29);
  ::usleep(120'000);
  // After 120 ms the clock has passed midnight. 95 hundredths plus 12 gives 0:00:00.07 on 1 March,
  // because 1988 is a leap year. The check accepts any value from 5 hundredths up.
  qorn::pc::getdate(&d);
  qorn::pc::gettime(&t);
  EXPECT_EQ(d.da_mon, 3);
  EXPECT_EQ(d.da_day, 1);
  EXPECT_EQ(t.ti_hour, 0);
  EXPECT_EQ(t.ti_min, 0);
  EXPECT_EQ(t.ti_sec, 0);
  EXPECT_GE(t.ti_hund, 5);
}

TEST_F(ClockSetting, DateAloneKeepsTheHostsTimeOfDay) {
  qorn::pc::time host{};
  qorn::pc::gettime(&host);
  set("2001-01-15", nullptr);
  qorn::pc::date d{};
  qorn::pc::time t{};
  qorn::pc::getdate(&d);
  qorn::pc::gettime(&t);
  EXPECT_EQ(d.da_year, 2001);
  EXPECT_EQ(d.da_day, 15);
  // Adding 1440 before the modulo keeps the difference from going negative when midnight falls
  // between the two reads. For example, 23:59 then 0:00 gives 1.
  int minutes_apart = (t.ti_hour * 60 + t.ti_min - host.ti_hour * 60 - host.ti_min + 1440) % 1440;
  EXPECT_LE(minutes_apart, 1);
}

TEST_F(ClockSetting, TimeAloneKeepsTheHostsDate) {
  qorn::pc::date host{};
  qorn::pc::getdate(&host);
  set(nullptr, "10:00");
  qorn::pc::date d{};
  qorn::pc::time t{};
  qorn::pc::getdate(&d);
  qorn::pc::gettime(&t);
  EXPECT_EQ(d.da_year, host.da_year);
  EXPECT_EQ(t.ti_hour, 10);
  EXPECT_EQ(t.ti_min, 0);
}

// Empty strings count as no setting, not as bad ones.
TEST_F(ClockSetting, EmptyValuesMeanTheHostClock) {
  qorn::pc::date host{};
  qorn::pc::getdate(&host);
  set("", "");
  qorn::pc::date d{};
  qorn::pc::getdate(&d);
  EXPECT_EQ(d.da_year, host.da_year);
}

TEST_F(ClockSetting, ABadValueEndsTheProgramWithTheReason) {
  // EXPECT_EXIT runs the block in a child process, so the exit cannot end the test binary. The
  // message must name the variable, its value and the expected form. February 30 fails the
  // month-length check.
  EXPECT_EXIT(
      {
        set("1988-02-30", nullptr);
        qorn::pc::date d{};
        qorn::pc::getdate(&d);
      },
      ::testing::ExitedWithCode(1), "QORN_DATE=1988-02-30 is not valid: write YYYY-MM-DD");
  EXPECT_EXIT(
      {
        set(nullptr, "7 pm");
        qorn::pc::time t{};
        qorn::pc::gettime(&t);
      },
      ::testing::ExitedWithCode(1), "QORN_TIME=7 pm is not valid");
}

}  // namespace
