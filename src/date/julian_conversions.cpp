// Out of the three Julian forms: Jul-E (the Julian day number), Jul-A (short year and
// day of the year) and Jul-B (full year and day of the year), each into Calendar,
// Cal-Cent, the three Greg texts and a ddate record.
#include <qorn/date.h>

#include "calendar/calendar_number.h"
#include "calendar/day_number.h"
#include "date_support.h"

namespace qorn {
namespace {

using calendar::date_of_day_number;
using calendar::date_parts;
using calendar::narrow_long;
using date_support::format_text;
using date_support::new_ddate;
using date_support::split_year_day;

constexpr std::size_t julian_scratch = 16;

// The parts with the year moved by offset (-1900 to make a full year short).
date_parts with_year(date_parts p, int offset) {
  auto year = narrow_long(p.y + offset);
  return {year.value, p.m, p.d, p.fits && year.fits};
}

double calendar_of(const date_parts& p) {
  return calendar::calendar_number(p.y, p.m, p.d);
}

char* usa_text(const date_parts& p) {
  if (!p.fits) return nullptr;
  return format_text(julian_scratch, "%02d-%02d-%02d", p.m, p.d, p.y);
}

char* euro_text(const date_parts& p) {
  if (!p.fits) return nullptr;
  return format_text(julian_scratch, "%02d-%02d-%02d", p.d, p.m, p.y);
}

char* jap_text(const date_parts& p) {
  if (!p.fits) return nullptr;
  return format_text(julian_scratch, "%02d-%02d-%02d", p.y, p.m, p.d);
}

ddate* record_of(const date_parts& p) {
  if (!p.fits) return nullptr;
  return new_ddate(p.y, p.d, p.m - 1);
}

// Jul-E and Jul-B carry full years, the short forms take 1900 off.
date_parts short_from_day_number(double j) {
  return with_year(date_of_day_number(j), -1900);
}
date_parts short_from_jul_b(double x) {
  return with_year(split_year_day(x), -1900);
}

}  // namespace

double JultoCal(double j) {
  return calendar_of(short_from_day_number(j));
}
double JultoCalCent(double j) {
  return calendar_of(date_of_day_number(j));
}
char* JultoGreg(double j) {
  return usa_text(short_from_day_number(j));
}
char* JultoGregEuro(double j) {
  return euro_text(short_from_day_number(j));
}
char* JultoGregJap(double j) {
  return jap_text(short_from_day_number(j));
}
ddate* Jultoddate(double j) {
  return record_of(short_from_day_number(j));
}

double JulAtoCal(double x) {
  return calendar_of(split_year_day(x));
}
double JulAtoCalCent(double x) {
  date_parts p = split_year_day(x);
  return calendar_of(p.y < 100 ? with_year(p, 1900) : p);
}
char* JulAtoGreg(double x) {
  return usa_text(split_year_day(x));
}
char* JulAtoGregEuro(double x) {
  return euro_text(split_year_day(x));
}
char* JulAtoGregJap(double x) {
  return jap_text(split_year_day(x));
}
ddate* JulAtoddate(double x) {
  return record_of(split_year_day(x));
}

double JulBtoCal(double x) {
  return calendar_of(short_from_jul_b(x));
}
double JulBtoCalCent(double x) {
  return calendar_of(split_year_day(x));
}
char* JulBtoGreg(double x) {
  return usa_text(short_from_jul_b(x));
}
char* JulBtoGregEuro(double x) {
  return euro_text(short_from_jul_b(x));
}
char* JulBtoGregJap(double x) {
  return jap_text(short_from_jul_b(x));
}
ddate* JulBtoddate(double x) {
  return record_of(short_from_jul_b(x));
}

}  // namespace qorn
