// The DOS clock: the host's local time, or a fixed reading set by tests.
#include <qorn/pc/dos.h>

#include <ctime>
#include <optional>

namespace qorn::pc {
namespace {

// While set, every reading returns this value instead of the host's time, until a null pointer
// clears it.
std::optional<clock_reading> fixed_reading;

clock_reading read_clock() {
  if (fixed_reading) return *fixed_reading;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  // tm counts years from 1900 and months from 0. Nanoseconds divided by 10,000,000 give
  // hundredths, so 999,999,999 ns reads as 99.
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          local.tm_hour,
          local.tm_min,
          local.tm_sec,
          static_cast<int>(now.tv_nsec / 10'000'000)};
}

}  // namespace

void set_clock_for_testing(const clock_reading* fixed) {
  if (fixed)
    fixed_reading = *fixed;
  else
    fixed_reading.reset();
}

void getdate(date* d) {
  if (!d) return;
  clock_reading r = read_clock();
  d->da_year = static_cast<std::int16_t>(r.year);
  d->da_day = static_cast<char>(r.day);
  d->da_mon = static_cast<char>(r.month);
}

void gettime(time* t) {
  if (!t) return;
  clock_reading r = read_clock();
  t->ti_hour = static_cast<std::uint8_t>(r.hour);
  t->ti_min = static_cast<std::uint8_t>(r.minute);
  t->ti_sec = static_cast<std::uint8_t>(r.second);
  t->ti_hund = static_cast<std::uint8_t>(r.hundredths);
}

}  // namespace qorn::pc
