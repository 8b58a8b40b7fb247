// The DOS clock: the host's local time, set forward or back by QORN_DATE and QORN_TIME as
// DOS's DATE and TIME commands would set the PC's clock, or a fixed reading set by tests.
#include <errno.h>

#include <qorn/pc/dos.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "pc/dos/clock.h"

namespace qorn::pc {
namespace {

// 86,400 seconds a day at 100 hundredths each.
constexpr std::int64_t kHundredthsPerDay = 8'640'000;

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar, and back.
std::int64_t days_from_civil(int year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at a year's end. Eras are 400-year cycles; subtracting 399 makes the division floor
  // for negative years.
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Day of the year counted from March 1: (153*m+2)/5 gives the days before month index m, 0 for
  // March.
  const std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The subtraction puts the epoch at 1970-01-01: tracing (1970,1,1) gives y=1969, era 4, yoe 369,
  // doy 306, doe 135080, and 4*146097+135080 = 719468, which is exactly subtracted, so the result
  // is 0.
  return era * 146097 + doe - 719468;
}

void civil_from_days(std::int64_t days, int& year, int& month, int& day) {
  days += 719468;
  // The inverse: the day count is shifted back to the same March-based origin and split into
  // 400-year eras of 146,097 days, flooring for negative days.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const std::int64_t doe = days - era * 146097;
  // Year within the era, with the 4-, 100- and 400-year leap days taken out before dividing by
  // 365.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // Month index 0 is March, so indexes 10 and 11 are January and February, counted in the next
  // civil year.
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int days_in_month(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must be 1 to 12; parse_clock_date checks it before calling.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// Reads 1 to max_digits decimal digits at `text`; the text after them, or null.
const char* read_digits(const char* text, int max_digits, int min_digits, int& value) {
  // Stops at max_digits even when more digits follow and leaves them in the returned text: "12345"
  // read as 4 digits returns the text at "5", so the caller's next check fails.
  int count = 0;
  value = 0;
  while (count < max_digits && text[count] >= '0' && text[count] <= '9') {
    value = value * 10 + (text[count] - '0');
    ++count;
  }
  return count >= min_digits ? text + count : nullptr;
}

struct host_reading {
  timespec real;       // for the time that passes
  std::int64_t local;  // local date and time in hundredths since 1970-01-01
};

host_reading read_host() {
  host_reading r{};
  clock_gettime(CLOCK_REALTIME, &r.real);
  tm local{};
  localtime_r(&r.real.tv_sec, &local);
  // Local midnight-based hundredths: 12:00:00.75 on 1970-01-02 is 8,640,000 + 4,320,000 + 75.
  r.local =
      days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * kHundredthsPerDay +
      ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 100 + r.real.tv_nsec / 10'000'000;
  return r;
}

[[noreturn]] void bad_setting(const char* variable, const char* value, const char* form) {
  // stdout is flushed first so that what was already printed comes out before the message.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s=%s is not valid: write %s\n", program_invocation_short_name,
               variable, value, form);
  std::exit(1);
}

// What the environment asks the clock to read at the first reading, as an offset from the
// host's local time; 0 when nothing is set. Read once: the clock then runs on.
std::int64_t setting_offset(const host_reading& start) {
  const char* date_text = std::getenv(kClockDateVariable);
  const char* time_text = std::getenv(kClockTimeVariable);
  // An empty variable counts as unset.
  if (date_text && !*date_text) date_text = nullptr;
  if (time_text && !*time_text) time_text = nullptr;
  if (!date_text && !time_text) return 0;
  // A part not set keeps the host's present date or time of day.
  std::int64_t day = start.local / kHundredthsPerDay;
  std::int64_t hundredths = start.local % kHundredthsPerDay;
  if (date_text) {
    int y, m, d;
    if (!parse_clock_date(date_text, &y, &m, &d))
      bad_setting(kClockDateVariable, date_text, "YYYY-MM-DD, from 1980-01-01 to 2099-12-31");
    day = days_from_civil(y, m, d);
  }
  if (time_text) {
    int h, m, s, c;
    if (!parse_clock_time(time_text, &h, &m, &s, &c))
      bad_setting(kClockTimeVariable, time_text, "HH:MM, HH:MM:SS or HH:MM:SS.hh, 24-hour");
    hundredths = ((h * 60 + m) * 60 + s) * 100 + c;
  }
  // The offset from the host's local time: setting only the time to 08:00 at 10:30 host time gives
  // -900,000 hundredths.
  return day * kHundredthsPerDay + hundredths - start.local;
}

clock_reading read_clock() {
  detail::DosClock& clock = detail::dos_clock();
  // A test's fixed reading wins, and the clock does not run.
  if (clock.fixed) return *clock.fixed;
  host_reading now = read_host();
  std::int64_t local = now.local;
  // The first reading records the host's real and local time and reads the environment once; later
  // readings count forward from there.
  if (!clock.started) {
    clock.start_real = now.real;
    clock.start_local = now.local;
    clock.offset = setting_offset(now);
    clock.started = true;
  }
  // With no offset the host's local time is used as read; with one, the clock runs from its start
  // on the real time that has passed.
  if (clock.offset != 0) {
    std::int64_t passed = (now.real.tv_sec - clock.start_real.tv_sec) * 100 +
                          (now.real.tv_nsec / 10'000'000 - clock.start_real.tv_nsec / 10'000'000);
    local = clock.start_local + clock.offset + passed;
  }
  std::int64_t day = local / kHundredthsPerDay;
  std::int64_t in_day = local % kHundredthsPerDay;
  // Division truncates toward zero, so a time before 1970 leaves a negative remainder; it moves
  // into the day before: local -1 becomes day -1 at 8,639,999, 23:59:59.99.
  if (in_day < 0) {
    in_day += kHundredthsPerDay;
    --day;
  }
  clock_reading r{};
  civil_from_days(day, r.year, r.month, r.day);
  r.hundredths = static_cast<int>(in_day % 100);
  r.second = static_cast<int>(in_day / 100 % 60);
  r.minute = static_cast<int>(in_day / 6000 % 60);
  r.hour = static_cast<int>(in_day / 360000);
  return r;
}

}  // namespace

bool parse_clock_date(const char* text, int* year, int* month, int* day) {
  if (!text || !year || !month || !day) return false;
  int y, m, d;
  const char* p = read_digits(text, 4, 4, y);
  // The year needs exactly four digits; month and day take one or two, so 2024-3-5 is accepted.
  if (!p || *p++ != '-') return false;
  p = read_digits(p, 2, 1, m);
  if (!p || *p++ != '-') return false;
  p = read_digits(p, 2, 1, d);
  if (!p || *p != '\0') return false;
  // The month is checked before days_in_month, which indexes by it.
  if (y < 1980 || y > 2099 || m < 1 || m > 12 || d < 1 || d > days_in_month(y, m)) return false;
  *year = y;
  *month = m;
  *day = d;
  return true;
}

bool parse_clock_time(const char* text, int* hour, int* minute, int* second, int* hundredths) {
  if (!text || !hour || !minute || !second || !hundredths) return false;
  int h, m, s = 0, c = 0;
  const char* p = read_digits(text, 2, 1, h);
  if (!p || *p++ != ':') return false;
  // Minutes and seconds need two digits and the hour one or two: 8:05 is accepted, 8:5 is not.
  p = read_digits(p, 2, 2, m);
  if (!p) return false;
  if (*p == ':') {
    p = read_digits(p + 1, 2, 2, s);
    if (!p) return false;
    if (*p == '.') {
      const char* start = p + 1;
      // One or two digits of hundredths.
      p = read_digits(start, 2, 1, c);
      if (!p) return false;
      if (p - start == 1) c *= 10;  // ".5" is half a second, as DOS reads it
    }
  }
  // Text left over or a field out of range rejects the whole text and leaves the outputs
  // untouched.
  if (*p != '\0' || h > 23 || m > 59 || s > 59) return false;
  *hour = h;
  *minute = m;
  *second = s;
  *hundredths = c;
  return true;
}

void set_clock_for_testing(const clock_reading* fixed) {
  detail::DosClock& clock = detail::dos_clock();
  if (fixed)
    clock.fixed = *fixed;
  else
    clock.fixed.reset();
  // With started cleared, the next reading takes the host's time anew and reads the environment
  // again.
  clock.started = false;
}

void getdate(date* d) {
  if (!d) return;
  // Each call takes its own reading of the clock.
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
