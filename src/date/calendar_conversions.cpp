// From a Calendar number to the Greg texts, the Julian forms and Cal-Cent.
#include <qorn/date.h>

#include <cmath>

#include "date_support.h"

namespace qorn {
namespace {

using date_support::date_parts;
using date_support::format_text;
using date_support::narrow_long;
using date_support::split_calendar;

// The work buffers the texts are formatted in.
constexpr std::size_t greg_scratch = 20;
constexpr std::size_t greg_jap_scratch = 18;

// Short year x 1000 + day of the year, or 0.0 for a month that has no row in daylist.
double year_and_day(const date_parts& p, int year_offset) {
  if (p.m < 1 || p.m > 12) return 0.0;
  int day = daylist[p.m - 1] + p.d;
  if (isleapyear(p.y) && p.m > 2) ++day;
  std::int16_t year = narrow_long(p.y + year_offset).value;
  return year * 1000.0 + narrow_long(day).value;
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
  std::int16_t y = p.y, m = p.m;
  // January and February count as months 13 and 14 of the year before; only then
  // does a short year become a full one, so short year 0 in January is 1899.
  if (m > 2) {
    m = narrow_long(m + 1).value;
  } else {
    m = narrow_long(m + 13).value;
    y = narrow_long(y - 1).value;
  }
  if (y < 100) y = narrow_long(y + 1900).value;
  return std::floor(365.25 * y) + std::floor(30.6001 * m) + p.d + 1720982.0;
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
