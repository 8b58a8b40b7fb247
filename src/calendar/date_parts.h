// A date as the numeric forms take it apart: three 16-bit parts and whether they fit.
#pragma once

#include <cstdint>

namespace qorn::calendar {

// Month 1..12 for a real date; the parts are whatever the arithmetic gave otherwise.
// fits is false when any step of the split left the 16-bit range (the parts are then
// wrapped into it).
struct date_parts {
  std::int16_t y, m, d;
  bool fits;
};

}  // namespace qorn::calendar
