// Mean, variance and standard deviation over the 1-based elements 1 to n of an array.
#include <qorn/numeric.h>

#include <cmath>

namespace qorn {

double average(std::int16_t n, const double* values) {
  double sum = 0.0;
  for (int i = n; i > 0; --i) sum += values[i];
  return sum / n;
}

double variance(std::int16_t n, const double* values) {
  double m = average(n, values);
  double sum = 0.0;
  for (int i = n; i > 0; --i) sum += std::pow(values[i] - m, 2.0);
  return sum / n;
}

double stddev(std::int16_t n, const double* values) {
  return std::sqrt(variance(n, values));
}

}  // namespace qorn
