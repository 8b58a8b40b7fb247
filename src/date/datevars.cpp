// The date library's public tables.
#include <qorn/date.h>

#include "calendar/year_days.h"

namespace qorn {

const char* const Days[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                             "Thursday", "Friday", "Saturday"};

const char* const Months[12] = {"January",   "February", "March",    "April",
                                "May",       "June",     "July",     "August",
                                "September", "October",  "November", "December"};

const char* const MonthAbbr[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The running sums of the month lengths, as the date arithmetic reads them too.
constexpr const auto& counts = calendar::days_before_month;
const std::int16_t daylist[13] = {counts[0],  counts[1],  counts[2], counts[3], counts[4],
                                  counts[5],  counts[6],  counts[7], counts[8], counts[9],
                                  counts[10], counts[11], counts[12]};

}  // namespace qorn
