// The fractional part, keeping the sign of its argument.
#include <qorn/numeric.h>

#include <cmath>

namespace qorn {

double frac(double x) {
  if (x < 0.0) return x - std::ceil(x);
  return x - std::floor(x);
}

}  // namespace qorn
