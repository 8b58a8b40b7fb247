// Depreciation by straight line, sum of the years' digits and double declining balance.
#include <qorn/finance.h>
#include <qorn/numeric.h>

namespace qorn {
namespace {

constexpr double declining_factor = 2.0;

constexpr std::int16_t straight_line_method = 1;
constexpr std::int16_t sum_year_digits_method = 2;
constexpr std::int16_t double_decline_method = 3;

// The sum-of-years'-digits share of period i + 1, digits being summation(life). life - i is
// an int difference, so it keeps 16-bit arithmetic before it becomes a double.
double year_digits_share(double cost, double salvage, std::int16_t life, double digits, int i) {
  return (static_cast<std::int16_t>(life - i) / digits) * (cost - salvage);
}

}  // namespace

double straight_line_dep(double cost, double salvage, std::int16_t life) {
  return (cost - salvage) / life;
}

double sum_year_digits_dep(double cost, double salvage, std::int16_t life, std::int16_t period) {
  if (period < 1) return 0.0;
  return year_digits_share(cost, salvage, life, summation(life), period - 1);
}

double double_decline_bal_dep(double cost, std::int16_t life, std::int16_t period) {
  double accumulated = 0.0;
  double d = 0.0;
  for (int i = 1; i <= period; ++i) {
    d = (declining_factor / life) * (cost - accumulated);
    accumulated += d;
  }
  return d;
}

double depreciation(double cost, double salvage, std::int16_t life, std::int16_t period,
                    std::int16_t method) {
  switch (method) {
    case straight_line_method:
      return straight_line_dep(cost, salvage, life);
    case sum_year_digits_method:
      return sum_year_digits_dep(cost, salvage, life, period);
    case double_decline_method:
      return double_decline_bal_dep(cost, life, period);
    default:
      return 0.0;
  }
}

double accum_dep(double cost, double salvage, std::int16_t life, std::int16_t period,
                 std::int16_t method) {
  double accumulated = 0.0;
  switch (method) {
    case straight_line_method:
      return ((cost - salvage) / life) * period;
    case sum_year_digits_method: {
      // The digit sum is the same for every period: summed once, not once a period.
      double digits = summation(life);
      for (int i = 0; i < period; ++i)
        accumulated += year_digits_share(cost, salvage, life, digits, i);
      return accumulated;
    }
    case double_decline_method:
      for (int i = 1; i <= period; ++i)
        accumulated = (declining_factor / life) * (cost - accumulated) + accumulated;
      return accumulated;
    default:
      return 0.0;
  }
}

}  // namespace qorn
