// The factorial as a double, with 0.0 as the sign that it would overflow.
#include <qorn/numeric.h>

namespace qorn {
namespace {
constexpr double overflow_bound = 1.7e308;
}

double factorial(std::int16_t n) {
  if (n < 2) return 1.0;
  double r = 1.0;
  for (int i = 2; i <= n; ++i) {
    if (overflow_bound / i < r) return 0.0;
    r *= i;
  }
  return r;
}

}  // namespace qorn
