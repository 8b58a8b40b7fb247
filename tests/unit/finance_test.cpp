/*
 * Checks the depreciation and time-value functions against worked figures for one asset, against
 * each other and at their edges. Method 1 matches straight_line_dep, 2 sum_year_digits_dep and 3
 * double_decline_bal_dep, and accum_dep adds periods of the chosen method. Edge cases cover
 * periods below one, unknown methods, 16-bit wrapping in the sum-of-years-digits arithmetic, and
 * zero lives or rates, whose results are IEEE infinities and NaNs. One test fixes the order of
 * floating-point operations in each formula, so a rewrite that regroups a formula changes its
 * results.
 */
#include <gtest/gtest.h>
#include <qorn/finance.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Used to compare the results of zero lives and zero rates, which divide by zero instead of
// failing.
constexpr double inf = std::numeric_limits<double>::infinity();

// The asset of the examples: cost 10000, salvage 4000, life 10 (digits sum to 55).
constexpr double cost = 10000.0;
// cost - salvage = 6000 is the base that methods 1 and 2 spread over the life.
constexpr double salvage = 4000.0;
constexpr std::int16_t life = 10;

// Worked: straight line is 6000 / 10 = 600 in any period, even 99 or -3. Sum of years' digits is
// (life - period + 1) / 55 of 6000, so period 3 gives 8 / 55 * 6000 = 872.727273, period 11 gives
// 0 and period 12 goes negative. Double declining takes 2 / 10 of the book value left: 2000, then
// 0.2 * 8000 = 1600, then 0.2 * 6400 = 1280.
TEST(Depreciation, OnePeriodByEachMethod) {
  struct Case {
    std::int16_t period, method;
    double expected;
  };
  const Case cases[] = {
      {1, 1, 600.0},
      {2, 1, 600.0},
      {99, 1, 600.0},
      {-3, 1, 600.0},
      {1, 2, 6000.0 * 10 / 55},
      {2, 2, 6000.0 * 9 / 55},
      {3, 2, 872.727273},
      {10, 2, 6000.0 / 55},
      {11, 2, 0.0},
      {12, 2, -6000.0 / 55},
      {1, 3, 2000.0},
      {2, 3, 1600.0},
      {3, 3, 1280.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(qorn::depreciation(cost, salvage, life, c.period, c.method), c.expected, 1e-6)
        << "period " << c.period << " method " << c.method;
  EXPECT_NEAR(qorn::sum_year_digits_dep(cost, salvage, life, 1), 1090.909091, 1e-6);
  EXPECT_NEAR(qorn::sum_year_digits_dep(cost, salvage, life, 2), 981.818182, 1e-6);
}

// Exact equality holds because depreciation runs the same computation as each named function.
TEST(Depreciation, MethodsAgreeWithTheirFunctions) {
  for (std::int16_t period = 1; period <= 12; ++period) {
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, period, 1),
              qorn::straight_line_dep(cost, salvage, life));
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, period, 2),
              qorn::sum_year_digits_dep(cost, salvage, life, period));
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, period, 3),
              qorn::double_decline_bal_dep(cost, life, period));
  }
}

// Salvage 9999 still gives 2000, and each period is 0.8 of the one before: for life 10, 1 - 2 /
// 10.
TEST(Depreciation, DoubleDecliningIgnoresSalvageAndNeverStops) {
  EXPECT_EQ(qorn::depreciation(cost, 9999.0, life, 1, 3), 2000.0);
  // Each period is 1 - 2 / life of the one before, well past the life.
  double previous = qorn::double_decline_bal_dep(cost, life, 1);
  for (std::int16_t period = 2; period <= 40; ++period) {
    double d = qorn::double_decline_bal_dep(cost, life, period);
    EXPECT_NEAR(d, previous * 0.8, 1e-9) << period;
    EXPECT_GT(d, 0.0);
    previous = d;
  }
}

// Straight line is left out of the period list: it returns 600 for any period.
TEST(Depreciation, PeriodBelowOneAndUnknownMethodGiveZero) {
  const std::int16_t periods[] = {0, -1, INT16_MIN};
  for (std::int16_t p : periods) {
    EXPECT_EQ(qorn::sum_year_digits_dep(cost, salvage, life, p), 0.0) << p;
    EXPECT_EQ(qorn::double_decline_bal_dep(cost, life, p), 0.0) << p;
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, p, 2), 0.0) << p;
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, p, 3), 0.0) << p;
    EXPECT_EQ(qorn::accum_dep(cost, salvage, life, p, 2), 0.0) << p;
    EXPECT_EQ(qorn::accum_dep(cost, salvage, life, p, 3), 0.0) << p;
  }
  for (std::int16_t method : {0, 4, -1, INT16_MAX}) {
    EXPECT_EQ(qorn::depreciation(cost, salvage, life, 1, method), 0.0) << method;
    EXPECT_EQ(qorn::accum_dep(cost, salvage, life, 1, method), 0.0) << method;
  }
}

// Straight line accumulates period * 600, so 20 gives 12000 and -1 gives -600. Sum of years'
// digits reaches the full 6000 at period 10, adds 0 at 11 and loses 6000 / 55 at 12. Double
// declining at 4 is 2000 + 1600 + 1280 + 1024 = 5904.
TEST(AccumDep, ThroughAPeriod) {
  struct Case {
    std::int16_t period, method;
    double expected;
  };
  const Case cases[] = {
      {2, 1, 1200.0},
      {4, 1, 2400.0},
      {20, 1, 12000.0},  // straight line runs past cost - salvage
      {0, 1, 0.0},
      {-1, 1, -600.0},
      {2, 2, 2072.727273},
      {4, 2, 3709.090909},
      {10, 2, 6000.0},
      {11, 2, 6000.0},
      {12, 2, 6000.0 - 6000.0 / 55},  // falls again
      {2, 3, 3600.0},
      {4, 3, 5904.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(qorn::accum_dep(cost, salvage, life, c.period, c.method), c.expected, 1e-6)
        << "period " << c.period << " method " << c.method;
}

// The running total of depreciation matches accum_dep within 1e-9 for every method, also past the
// life.
TEST(AccumDep, IsTheSumOfThePeriods) {
  for (std::int16_t method = 1; method <= 3; ++method) {
    double sum = 0.0;
    for (std::int16_t period = 1; period <= 15; ++period) {
      sum += qorn::depreciation(cost, salvage, life, period, method);
      EXPECT_NEAR(qorn::accum_dep(cost, salvage, life, period, method), sum, 1e-9)
          << "period " << period << " method " << method;
    }
  }
}

// life - i is a 16-bit difference and the digits' sum a 16-bit summation, both wrapping
// before they become doubles.
TEST(Depreciation, SumOfYearsDigitsKeepsSixteenBitArithmetic) {
  struct Case {
    std::int16_t life, period;
    bool accumulated;
    double expected;
  };
  const Case cases[] = {
      // -32768 - 1 wraps to 32767; the digits of a negative life sum to 1.
      {INT16_MIN, 1, false, -32768 * 6000.0},
      {INT16_MIN, 2, false, 32767 * 6000.0},
      {INT16_MIN, 2, true, -32768 * 6000.0 + 32767 * 6000.0},
      // 1 + ... + 256 is 32896, -32640 as a 16-bit int.
      {256, 1, false, (256 / -32640.0) * 6000.0},
  };
  // Accumulated rows go through accum_dep with method 2, so the wrapped terms are summed as they
  // are.
  for (const Case& c : cases) {
    double got = c.accumulated ? qorn::accum_dep(cost, salvage, c.life, c.period, 2)
                               : qorn::sum_year_digits_dep(cost, salvage, c.life, c.period);
    EXPECT_EQ(got, c.expected) << "life " << c.life << " period " << c.period
                               << (c.accumulated ? " accumulated" : "");
  }
}

TEST(Depreciation, LifeOfZeroFollowsIeeeArithmetic) {
  EXPECT_EQ(qorn::straight_line_dep(cost, salvage, 0), inf);
  EXPECT_EQ(qorn::straight_line_dep(salvage, cost, 0), -inf);
  EXPECT_TRUE(std::isnan(qorn::straight_line_dep(cost, cost, 0)));
  EXPECT_EQ(qorn::double_decline_bal_dep(cost, 0, 1), inf);
  EXPECT_EQ(qorn::double_decline_bal_dep(cost, 0, 2), -inf);  // inf x (cost - inf)
  EXPECT_TRUE(std::isnan(qorn::double_decline_bal_dep(cost, 0, 3)));
  EXPECT_EQ(qorn::accum_dep(cost, salvage, 0, 1, 1), inf);
  EXPECT_EQ(qorn::accum_dep(cost, salvage, 0, 1, 3), inf);
  EXPECT_TRUE(std::isnan(qorn::accum_dep(cost, salvage, 0, 0, 1)));  // inf x 0
  // The digits of a life of 0 sum to 1 (summation's floor), so there is no division by 0.
  EXPECT_EQ(qorn::sum_year_digits_dep(cost, salvage, 0, 1), 0.0);
  EXPECT_EQ(qorn::sum_year_digits_dep(cost, salvage, 0, 2), -6000.0);
}

// Worked at a rate of 0.1: PV is 1000 / 1.21 = 826.446281, FV 1000 * 1.21 = 1210, and FV over -1
// periods 1000 / 1.1. FVa is 100 * 0.21 / 0.1 = 210. PMT of 1000 is rate / (1 - growth) * amount,
// negative for positive periods: at 0.01 over 12 it is -78.848788, and at 0.1 over -2 it is
// 576.190476.
TEST(TimeValue, Examples) {
  struct Case {
    const char* name;
    // All five functions share this signature, so one table covers them.
    double (*function)(double, double, std::int16_t);
    double amount, rate;
    std::int16_t periods;
    double expected;
  };
  const Case cases[] = {
      {"PV", qorn::PV, 1000.0, 0.1, 2, 826.446281},
      {"FV", qorn::FV, 1000.0, 0.1, 2, 1210.0},
      {"FV", qorn::FV, 1000.0, 0.1, -1, 909.090909},
      {"FV", qorn::FV, 1000.0, 0.1, 0, 1000.0},
      {"FVa", qorn::FVa, 100.0, 0.1, 2, 210.0},
      {"PVa", qorn::PVa, 100.0, 0.1, 2, 173.553719},
      {"PMT", qorn::PMT, 1000.0, 0.01, 12, -78.848788},
      {"PMT", qorn::PMT, 1000.0, 0.1, -2, 576.190476},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(c.function(c.amount, c.rate, c.periods), c.expected, 1e-6) << c.name;
}

// Each formula runs its operations in the order given for it; the cases are chosen so
// that the same formula regrouped would round to a different double.
TEST(Finance, OperationsRunInTheirOrder) {
  // volatile stops the compiler from folding pow to a constant, so p2, p7 and p30 are computed at
  // run time, as the library computes its powers.
  volatile double base = 1.1;  // pow at run time, as the library calls it
  const double p2 = std::pow(base, 2.0);
  const double p7 = std::pow(base, 7.0);
  const double p30 = std::pow(base, 30.0);
  struct Case {
    const char* name;
    double got, in_order, regrouped;
  };
  // in_order spells each formula in the order the library evaluates it, and regrouped is the same
  // algebra grouped another way.
  const Case cases[] = {
      {"sum_year_digits_dep", qorn::sum_year_digits_dep(cost, salvage, life, 2),
       (9 / 55.0) * 6000.0, 9 * 6000.0 / 55.0},
      {"double_decline_bal_dep", qorn::double_decline_bal_dep(cost, 7, 1), (2.0 / 7) * cost,
       2.0 * cost / 7},
      {"accum_dep 2", qorn::accum_dep(cost, salvage, life, 6, 2),
       0.0 + (10 / 55.0) * 6000.0 + (9 / 55.0) * 6000.0 + (8 / 55.0) * 6000.0 +
           (7 / 55.0) * 6000.0 + (6 / 55.0) * 6000.0 + (5 / 55.0) * 6000.0,
       45 * 6000.0 / 55.0},
      {"accum_dep 3", qorn::accum_dep(cost, salvage, 7, 1, 3), (2.0 / 7) * (cost - 0.0) + 0.0,
       2.0 * cost / 7},
      {"PMT", qorn::PMT(1000.0, 0.1, 7), 0.1 / (1.0 - p7) * 1000.0, 1000.0 * 0.1 / (1.0 - p7)},
      {"PVa", qorn::PVa(1000.0, 0.1, 2), ((1.0 - 1.0 / p2) / 0.1) * 1000.0,
       1000.0 * (1.0 - 1.0 / p2) / 0.1},
      {"FVa", qorn::FVa(1000.0, 0.1, 30), ((p30 - 1.0) * 1000.0) / 0.1, (p30 - 1.0) / 0.1 * 1000.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, c.in_order) << c.name;
    // This guard proves each case tells the two groupings apart; if it fails, the case no longer
    // tests order.
    EXPECT_NE(c.in_order, c.regrouped) << c.name << ": the case does not tell the orders apart";
  }
}

// A payment's negation, grown as an annuity over the same 12 periods at 1%, comes back to the 1000
// borrowed; PV likewise undoes FV.
TEST(TimeValue, PaymentIsTheNegatedAnnuityOfTheAmount) {
  double payment = qorn::PMT(1000.0, 0.01, 12);
  EXPECT_NEAR(qorn::FVa(-payment, 0.01, 12), 1000.0, 1e-9);
  EXPECT_NEAR(qorn::PV(qorn::FV(1234.5, 0.07, 9), 0.07, 9), 1234.5, 1e-9);
}

// Rate 0 makes the annuity formulas 0 / 0, NaN, while PV and FV only raise 1 to a power and return
// the amount.
TEST(TimeValue, RateOfZeroFollowsIeeeArithmetic) {
  EXPECT_TRUE(std::isnan(qorn::PMT(1000.0, 0.0, 12)));
  EXPECT_TRUE(std::isnan(qorn::PVa(100.0, 0.0, 2)));
  EXPECT_TRUE(std::isnan(qorn::FVa(100.0, 0.0, 2)));
  EXPECT_EQ(qorn::PV(1000.0, 0.0, 2), 1000.0);
  EXPECT_EQ(qorn::FV(1000.0, 0.0, 2), 1000.0);
  // A rate of -1 raises 0 to a negative power: an infinite growth factor.
  EXPECT_EQ(qorn::FV(1000.0, -1.0, -1), inf);
  // 1000 divided by pow(0, 2), which is 0, gives inf.
  EXPECT_EQ(qorn::PV(1000.0, -1.0, 2), inf);
}

}  // namespace
