// The PC's clock: what it keeps between readings, and the fixed reading of the unit tests
// (not part of the library's exports).
#pragma once

#include <time.h>

#include <cstdint>
#include <optional>

namespace qorn::pc {

// A reading of the clock.
struct clock_reading {
  int year, month, day;  // month 1..12
  int hour, minute, second, hundredths;
};

// Fixes the clock's reading, for tests. Passing nullptr returns to the host clock, read as at
// the first reading again (QORN_DATE and QORN_TIME taken afresh).
void set_clock_for_testing(const clock_reading* fixed);

namespace detail {

// The host's reading when the clock was first read, and how far the environment's setting
// moved the PC's clock from it then. The time that passes afterwards is the real clock's, so
// a change of the host's time zone rules (summer time) does not move the PC's clock.
struct DosClock {
  std::optional<clock_reading> fixed;
  bool started = false;
  timespec start_real{};         // for the time that passes
  std::int64_t start_local = 0;  // local date and time in hundredths since 1970-01-01
  std::int64_t offset = 0;
};

// The PC's clock (held by its owner, pc.cpp).
DosClock& dos_clock();

}  // namespace detail
}  // namespace qorn::pc
