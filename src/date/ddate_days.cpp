// Day counts on ddate records and the day of the week of a Julian day number.
#include <qorn/date.h>

#include <cmath>

#include "calendar/day_number.h"
#include "calendar/narrow16.h"
#include "calendar/year_days.h"

namespace qorn {
namespace {

int month_length(int mo, std::int16_t yr) {
  return calendar::days_in_month(mo, mo == 1 && isleapyear(yr));
}

}  // namespace

std::int16_t dayofyear(const ddate* dd) {
  if (!dd) return 0;
  std::int64_t days = dd->da;
  for (int mo = 0; mo < dd->mo; ++mo) days += month_length(mo, dd->yr);
  return calendar::narrow_long(days).value;
}

std::int16_t daysleft(const ddate* dd) {
  if (!dd) return 0;
  std::int64_t days = -dd->da;
  for (int mo = dd->mo; mo <= 11; ++mo) days += month_length(mo, dd->yr);
  return calendar::narrow_long(days).value;
}

std::int32_t diffddate(const ddate* a, const ddate* b) {
  if (!a || !b) return 0;
  if (a->yr == b->yr) return std::int32_t{dayofyear(b)} - dayofyear(a);
  std::int32_t days = dayofyear(b);
  for (int y = a->yr + 1; y < b->yr; ++y) days += 365 + isleapyear(static_cast<std::int16_t>(y));
  return days + daysleft(a);
}

std::int16_t dayofweek(double jd) {
  if (!std::isfinite(jd)) return 0;
  // Day 0 of the count is a Friday, weekday 5.
  double x = jd - calendar::count_origin;
  double t = (x + 5.0) / 7.0;
  double f = t - std::floor(t);
  double day = std::floor(7.0 * f + 0.5);
  // A fraction close to a whole week rounds up to 7: that is the next Sunday.
  return day >= 7.0 ? 0 : static_cast<std::int16_t>(day);
}

}  // namespace qorn
