// DOS services of the emulated PC: the clock.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn::pc {

// The DOS date record that getdate fills.
struct date {
  std::int16_t da_year;  // full year, e.g. 1988
  char da_day;           // 1..31
  char da_mon;           // 1..12
};

// The DOS time record that gettime fills.
struct time {
  std::uint8_t ti_min;
  std::uint8_t ti_hour;
  std::uint8_t ti_hund;  // hundredths of a second
  std::uint8_t ti_sec;
};

// Today's date and the time of day from the host's local clock.
QORN_API void getdate(date* d);
QORN_API void gettime(time* t);

// A fixed reading of the clock, for tests. Passing nullptr returns to the host clock.
struct clock_reading {
  int year, month, day;  // month 1..12
  int hour, minute, second, hundredths;
};
QORN_API void set_clock_for_testing(const clock_reading* fixed);

}  // namespace qorn::pc
