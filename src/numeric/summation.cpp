// 1 + 2 + ... + n in 16-bit arithmetic.
#include <qorn/numeric.h>

namespace qorn {

std::int16_t summation(std::int16_t n) {
  std::int16_t r = 1;
  // The counter is wider than n, so that n = 32767 ends the loop instead of wrapping
  // the counter back to -32768; the sum itself wraps as 16-bit arithmetic does.
  for (int i = 2; i <= n; ++i) r = static_cast<std::int16_t>(r + i);
  return r;
}

}  // namespace qorn
