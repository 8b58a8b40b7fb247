// From the Greg texts to Calendar and Cal-Cent. The numbers sit at fixed places and
// are read as atol reads them, so the separators are never examined.
#include <qorn/date.h>

#include <cstring>

#include "calendar/calendar_number.h"
#include "calendar/decimal.h"
#include "date_support.h"

namespace qorn {
namespace {

using calendar::is_digit;
using calendar::narrow_long;
using date_support::read_number_at;

std::int16_t full_year(std::int16_t year) {
  return year < 100 ? narrow_long(year + 1900).value : year;
}

double read_calendar(const char* s, std::size_t year_at, std::size_t month_at, std::size_t day_at) {
  return calendar::calendar_number(read_number_at(s, year_at).value,
                                   read_number_at(s, month_at).value,
                                   read_number_at(s, day_at).value);
}

double read_cal_cent(const char* s, std::size_t year_at, std::size_t month_at, std::size_t day_at) {
  if (!s) return 0.0;
  return calendar::calendar_number(full_year(read_number_at(s, year_at).value),
                                   read_number_at(s, month_at).value,
                                   read_number_at(s, day_at).value);
}

}  // namespace

double GregtoCal(const char* s) {
  return read_calendar(s, 6, 0, 3);
}

double GregEurotoCal(const char* s) {
  return read_calendar(s, 6, 3, 0);
}

double GregJaptoCal(const char* s) {
  return read_calendar(s, 0, 3, 6);
}

double GregtoCalCent(const char* s) {
  return read_cal_cent(s, 6, 0, 3);
}

double GregEurotoCalCent(const char* s) {
  return read_cal_cent(s, 6, 3, 0);
}

double GregJaptoCalCent(const char* s) {
  if (!s) return 0.0;
  // The year may have any length: the separator is the first non-digit from character 2.
  std::size_t length = std::strlen(s);
  std::size_t separator = length < 2 ? length : 2;
  while (separator < length && is_digit(s[separator])) ++separator;
  return read_cal_cent(s, 0, separator + 1, separator + 4);
}

}  // namespace qorn
