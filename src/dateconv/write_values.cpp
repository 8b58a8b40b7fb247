// Writing the number and record forms: Calendar, Cal-Cent, Jul-E, Jul-A, Jul-B, the DOS
// date record and ddate.
#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include <cmath>

#include "dateconv/forms.h"

namespace qorn::dateconv {
namespace {

double jule_of(const workdate& date) {
  // January and February count as months 13 and 14 of the year before.
  std::int16_t y = static_cast<std::int16_t>(date.year + 1900);
  std::int16_t m = date.month;
  if (m > 2) {
    m = static_cast<std::int16_t>(m + 1);
  } else {
    m = static_cast<std::int16_t>(m + 13);
    y = static_cast<std::int16_t>(y - 1);
  }
  return std::floor(365.25 * y) + std::floor(30.6001 * m) + date.day + 1720982.0;
}

// The leap test sees the working year, short or not, whichever form is written.
double day_of_year(const workdate& date) {
  std::int16_t n = static_cast<std::int16_t>(daylist[date.month - 1] + date.day);
  if (isleapyear(date.year) && date.month > 2) n = static_cast<std::int16_t>(n + 1);
  return n;
}

}  // namespace

bool write_value(const workdate& date, family kind, void* destination) {
  auto* number = static_cast<double*>(destination);
  switch (kind) {
    case family::calendar:
      *number = date.year * 10000.0 + date.month * 100.0 + date.day;
      return true;
    case family::calcent:
      *number = (date.year + 1900.0) * 10000.0 + date.month * 100.0 + date.day;
      return true;
    case family::jule:
      *number = jule_of(date);
      return true;
    case family::jula:
    case family::julb:
      if (date.month < 1 || date.month > 12) return false;
      *number =
          (kind == family::julb ? date.year + 1900.0 : date.year) * 1000.0 + day_of_year(date);
      return true;
    case family::dos_date: {
      auto* record = static_cast<pc::date*>(destination);
      record->da_year = date.year;
      record->da_mon = static_cast<char>(date.month);
      record->da_day = static_cast<char>(date.day);
      return true;
    }
    case family::ddate_record: {
      auto* record = static_cast<ddate*>(destination);
      record->yr = date.year;
      record->da = date.day;
      record->mo = static_cast<std::int16_t>(date.month - 1);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace qorn::dateconv
