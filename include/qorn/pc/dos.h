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

// Today's date and the time of day: the host's local clock, or as QORN_DATE and QORN_TIME
// set it (below).
QORN_API void getdate(date* d);
QORN_API void gettime(time* t);

// A fixed reading of the clock, for tests. Passing nullptr returns to the host clock, read
// as at the first reading again (QORN_DATE and QORN_TIME taken afresh).
struct clock_reading {
  int year, month, day;  // month 1..12
  int hour, minute, second, hundredths;
};
QORN_API void set_clock_for_testing(const clock_reading* fixed);

// Setting the PC's clock from the environment, as DOS's DATE and TIME commands set it:
// QORN_DATE=YYYY-MM-DD sets the date, QORN_TIME=HH:MM[:SS[.hh]] the time of day (24-hour),
// either or both, when the clock is first read. The clock then runs on from there at the
// host's pace; what is not set keeps the host's value. The host's own clock is never
// changed. A value that is not a date from 1980-01-01 to 2099-12-31 (DOS's range) or not a
// time of day ends the program at that first reading with a message on standard error and
// status 1.
inline constexpr const char* kClockDateVariable = "QORN_DATE";
inline constexpr const char* kClockTimeVariable = "QORN_TIME";

// Reads a QORN_DATE value: "YYYY-MM-DD" (one or two digits for month and day), an existing
// day from 1980-01-01 to 2099-12-31. True with the three fields set; false (fields untouched)
// for anything else, a null text included.
QORN_API bool parse_clock_date(const char* text, int* year, int* month, int* day);
// Reads a QORN_TIME value: "H:MM", "H:MM:SS" or "H:MM:SS.hh", hours 0 to 23 (one or two
// digits), minutes and seconds 0 to 59 (two digits), hundredths 0 to 99 (one or two digits).
// True with the four fields set (0 where not given); false (untouched) otherwise.
QORN_API bool parse_clock_time(const char* text, int* hour, int* minute, int* second,
                               int* hundredths);

}  // namespace qorn::pc
