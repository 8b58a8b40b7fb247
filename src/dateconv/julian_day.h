// The two floors of the Julian day arithmetic, as integers: every term of a Julian day
// number is a whole number far below 2^53, so adding them as integers and converting once
// gives exactly the sum of the doubles.
#pragma once

#include <cmath>
#include <cstdint>

namespace qorn::dateconv {

// floor(365.25 * y): 365.25 * y is 1461 * y / 4 exactly, and >> 2 floors negative sums too.
inline std::int32_t floor_365_25(std::int16_t y) {
  return (1461 * std::int32_t{y}) >> 2;
}

// floor(30.6001 * m), with the double product rounded exactly as at run time. The months
// that real dates reach (4 to 15) come from a table made by that same product.
inline constexpr std::int32_t month_floors[16] = {
    static_cast<std::int32_t>(30.6001 * 0),  static_cast<std::int32_t>(30.6001 * 1),
    static_cast<std::int32_t>(30.6001 * 2),  static_cast<std::int32_t>(30.6001 * 3),
    static_cast<std::int32_t>(30.6001 * 4),  static_cast<std::int32_t>(30.6001 * 5),
    static_cast<std::int32_t>(30.6001 * 6),  static_cast<std::int32_t>(30.6001 * 7),
    static_cast<std::int32_t>(30.6001 * 8),  static_cast<std::int32_t>(30.6001 * 9),
    static_cast<std::int32_t>(30.6001 * 10), static_cast<std::int32_t>(30.6001 * 11),
    static_cast<std::int32_t>(30.6001 * 12), static_cast<std::int32_t>(30.6001 * 13),
    static_cast<std::int32_t>(30.6001 * 14), static_cast<std::int32_t>(30.6001 * 15)};

inline std::int32_t floor_30_6001(std::int16_t m) {
  if (m >= 0 && m < 16) return month_floors[m];
  return static_cast<std::int32_t>(std::floor(30.6001 * m));
}

}  // namespace qorn::dateconv
