// The date library's public tables.
#include <qorn/date.h>

#include "calendar/month_words.h"
#include "calendar/year_days.h"

namespace qorn {

// Indexed by the weekday number dayofweek returns, 0 for Sunday.
const char* const Days[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

constexpr const auto& names = calendar::month_names;
// Each entry points at the same-index name in calendar::month_names, indexed by month 0..11 as
// monthexpand reads it.
const char* const Months[12] = {names[0], names[1], names[2], names[3], names[4],  names[5],
                                names[6], names[7], names[8], names[9], names[10], names[11]};

constexpr const auto& abbreviations = calendar::month_abbreviations;
const char* const MonthAbbr[12] = {abbreviations[0], abbreviations[1],  abbreviations[2],
                                   abbreviations[3], abbreviations[4],  abbreviations[5],
                                   abbreviations[6], abbreviations[7],  abbreviations[8],
                                   abbreviations[9], abbreviations[10], abbreviations[11]};

// The running sums of the month lengths, as the date arithmetic reads them too.
constexpr const auto& counts = calendar::days_before_month;
// A plain array of the 13 days_before_month values, 0 before January up to 365 after December, for
// a common year only; a reader adds the leap day itself, as day_of_year does for months after
// February.
const std::int16_t daylist[13] = {counts[0],  counts[1],  counts[2], counts[3], counts[4],
                                  counts[5],  counts[6],  counts[7], counts[8], counts[9],
                                  counts[10], counts[11], counts[12]};

}  // namespace qorn
