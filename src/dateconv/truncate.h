// Double to 16-bit int the way the date forms define it: toward zero, low 16 bits kept.
#pragma once

#include <cmath>
#include <cstdint>

namespace qorn::dateconv {

// NaN and the infinities, which have no integer part, give 0.
inline std::int16_t truncate16(double x) {
  if (x > -2147483648.0 && x < 2147483648.0)
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(x)));
  if (!std::isfinite(x)) return 0;
  // fmod is exact, so this keeps the low 16 bits of integer parts of any size.
  double low = std::fmod(std::trunc(x), 65536.0);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(low)));
}

}  // namespace qorn::dateconv
