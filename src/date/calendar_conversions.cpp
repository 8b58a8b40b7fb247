// From a Calendar number to the Greg texts, the Julian forms and Cal-Cent.
#include <qorn/date.h>

#include "calendar/calendar_number.h"
#include "calendar/day_number.h"
#include "calendar/year_days.h"
#include "date_support.h"

namespace qorn {
namespace {

using calendar::date_parts;
using calendar::narrow_long;
using calendar::split_calendar;
using date_support::format_text;

// The work buffers the texts are formatted in.
constexpr std::size_t greg_scratch = 20;
constexpr std::size_t greg_jap_scratch = 18;

// Short year x 1000 + day of the year, or 0.0 for a month that has no row in daylist.
double year_and_day(const date_parts& p, int year_offset) {
  if (p.m < 1 || p.m > 12) return 0.0;
  std::int16_t day = calendar::day_of_year(p.m, p.d, isleapyear(p.y) != 0);
  std::int16_t year = narrow_long(p.y + year_offset).value;
  return calendar::year_day_number(year, day);
}

}  // namespace

char* CaltoGreg(double x) {
  date_parts p = split_calendar(x);
  if (!p.fits) return nullptr;
  return format_text(greg_scratch, "%02d-%02d-%d", p.m, p.d, p.y);
}

char* CaltoGregEuro(double x) {
  date_parts p = split_calendar(x);
  if (!p.fits) return nullptr;
  return format_text(greg_scratch, "%02d-%02d-%d", p.d, p.m, p.y);
}

char* CaltoGregJap(double x) {
  date_parts p = split_calendar(x);
  if (!p.fits) return nullptr;
  if (p.y > 100) return format_text(greg_jap_scratch, "%4d-%02d-%02d", p.y, p.m, p.d);
  return format_text(greg_jap_scratch, "%2d-%02d-%02d", p.y, p.m, p.d);
}

double CaltoJul(double x) {
  date_parts p = split_calendar(x);
  // January and February count as months of the year before; only then does a short
  // year become a full one, so short year 0 in January is 1899.
  calendar::year_from_march ym = calendar::count_from_march(p.y, p.m);
  if (ym.year < 100) ym.year = narrow_long(ym.year + 1900).value;
  return calendar::day_number(ym, p.d);
}

double CaltoJulA(double x) {
  return year_and_day(split_calendar(x), 0);
}

double CaltoJulB(double x) {
  return year_and_day(split_calendar(x), 1900);
}

double CaltoCalCent(double x) {
  return x + 19000000.0;
}

double CalCenttoCal(double x) {
  return x - 19000000.0;
}

}  // namespace qorn
