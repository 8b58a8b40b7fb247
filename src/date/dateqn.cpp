// Leap years, existing days and month names: the base of the date library.
#include <qorn/date.h>

#include "calendar/year_days.h"

namespace qorn {

std::uint8_t isleapyear(std::int16_t year) {
  if ((1980 - year) % 4 != 0) return 0;
  if (year % 100 != 0) return 1;
  // A year below 100 is short: 0 stands for 1900.
  int century = year < 100 ? 19 : year / 100;
  return century % 4 == 0 ? 1 : 0;
}

std::uint8_t valid_date(std::int16_t mo, std::int16_t da, std::int16_t yr) {
  if (mo < 0 || mo > 11 || da < 1) return 0;
  return da <= calendar::days_in_month(mo, mo == 1 && isleapyear(yr)) ? 1 : 0;
}

const char* monthexpand(std::int16_t mo) {
  if (mo < 0 || mo > 11) return nullptr;
  return Months[mo];
}

}  // namespace qorn
