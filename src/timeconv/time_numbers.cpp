// The double forms: the time as a count of hundredths, seconds, minutes, hours or days.
#include <cmath>

#include "calendar/narrow16.h"
#include "timeconv/working_time.h"

namespace qorn::timeconv_detail {
namespace {

constexpr double hundredths_per_minute = 6000.0;
constexpr double hundredths_per_hour = 360000.0;
constexpr double hundredths_per_day = 8640000.0;

double divisor_of(std::int16_t form) {
  switch (form) {
    case 9:
      return 100.0;
    case 10:
      return hundredths_per_minute;
    case 11:
      return hundredths_per_hour;
    case 12:
      return hundredths_per_day;
    default:
      return 1.0;
  }
}

}  // namespace

void read_time_number(double value, std::int16_t form, working_time& t) {
  // One rounded step at a time, so that the same doubles come out as they always did.
  double x = value;
  if (form == 12) x *= 24.0;
  if (form >= 11) x *= 60.0;
  if (form >= 10) x *= 60.0;
  if (form >= 9) x *= 100.0;

  t.days = calendar::truncate16(x / hundredths_per_day);
  double rest = x - t.days * hundredths_per_day;
  t.hours = calendar::truncate16(rest / hundredths_per_hour);
  rest = rest - t.hours * hundredths_per_hour;
  t.minutes = calendar::truncate16(rest / hundredths_per_minute);
  rest = rest - t.minutes * hundredths_per_minute;
  t.seconds = calendar::truncate16(rest / 100.0);
  t.hundredths = calendar::truncate16(x - std::floor(x / 100.0) * 100.0);
}

double time_number(const working_time& t, std::int16_t form) {
  double total = t.hundredths;
  total += t.seconds * 100.0;
  total += t.minutes * hundredths_per_minute;
  total += t.hours * hundredths_per_hour;
  total += t.days * hundredths_per_day;
  return form == 8 ? total : total / divisor_of(form);
}

}  // namespace qorn::timeconv_detail
