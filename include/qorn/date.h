// The date library: one calendar date in many forms and the conversions between them.
//
// Years come in two ways: the short year (year minus 1900, carried by the Greg
// texts, Calendar, Jul-A and the ddate record) and the full year (Cal-Cent, Jul-B).
// Months are 1..12 in every text and number form, 0..11 in ddate and in the month
// arguments below. Returned texts and records are std::malloc blocks that belong to
// the caller, who releases them with std::free.
#pragma once

#include <cstdint>

namespace qorn {

// The date record.
struct ddate {
  std::int16_t yr;  // short year: year minus 1900
  std::int16_t da;  // day of the month, 1..31
  std::int16_t mo;  // month, 0 = January .. 11 = December
};

// Names and day counts. Days is indexed by dayofweek's result (0 = Sunday).
extern const char* const Days[7];
extern const char* const Months[12];
extern const char* const MonthAbbr[12];
// Days of a common year before month m (0-based); the last entry is the year's length.
extern const std::int16_t daylist[13];

// 1 when the year (short or full) is a leap year, else 0. Short years 1..99 follow the
// four-year rule, 0 stands for 1900; 100..999 are taken literally.
std::uint8_t isleapyear(std::int16_t year);

// 1 when day da of month mo (0..11) of year yr (short or full) exists, else 0.
std::uint8_t valid_date(std::int16_t mo, std::int16_t da, std::int16_t yr);

// The static full name of month mo (0..11), or nullptr outside that range.
const char* monthexpand(std::int16_t mo);

}  // namespace qorn
