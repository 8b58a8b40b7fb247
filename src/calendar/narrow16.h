// Numbers narrowed into 16 bits the way the PC's int arithmetic leaves them: toward zero,
// the low 16 bits kept.
#pragma once

#include <cmath>
#include <cstdint>

namespace qorn::calendar {

// A 16-bit int as the PC's arithmetic leaves it, and whether the true value fit.
struct int16_value {
  std::int16_t value;
  bool fits;
};

// The low 16 bits of a wider integer, as a signed value.
inline std::int16_t wrap16(std::int64_t v) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint64_t>(v)));
}

inline int16_value narrow_long(std::int64_t v) {
  return {wrap16(v), v >= -32768 && v <= 32767};
}

// Truncates toward zero and keeps the low 16 bits; NaN and the infinities, which have no
// integer part, give 0. Inline: every numeric form goes through it.
inline std::int16_t truncate16(double x) {
  // Within the int32 range one conversion truncates, and its low 16 bits are the answer.
  if (x > -2147483648.0 && x < 2147483648.0)
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(x)));
  if (!std::isfinite(x)) return 0;
  // fmod is exact, so this keeps the low 16 bits of integer parts of any size.
  double low = std::fmod(std::trunc(x), 65536.0);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int32_t>(low)));
}

// truncate16, and whether the integer part was within -32768..32767 (never for NaN or
// an infinity).
inline int16_value narrow(double x) {
  double t = std::trunc(x);
  return {truncate16(x), t >= -32768.0 && t <= 32767.0};
}

}  // namespace qorn::calendar
