/*
 * Checks the library's numeric helpers against exact expected values, mostly through tables whose
 * failing input is streamed into the assertion message. Decimal rounding must agree with
 * printf-style formatting, covering ties, extreme magnitudes, non-finite input and negative place
 * counts. The other helpers checked are the signed fractional part, factorial with overflow to
 * zero, and 16-bit wrapping triangular sums. Also covered are statistics over elements 1..n of an
 * array whose element 0 is skipped, and bit reversal of bytes, words and longs.
 */
#include <gtest/gtest.h>
#include <qorn/numeric.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Shared by the Round and Frac tests for infinite input.
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(Round, DecimalPlaces) {
  struct Case {
    double value;
    std::int16_t places;
    double expected;
  };
  // The 4-place row shows trailing zeros vanishing: 123456.78901 rounds to 123456.7890, the same
  // double as 123456.789.
  const Case cases[] = {
      {123456.78901, 2, 123456.79},
      {123456.78901, 0, 123457.0},
      {123456.78901, 4, 123456.789},
      {-123456.78901, 2, -123456.79},
      {0.004, 2, 0.0},
      {-2.5, 0, -2.0},  // ties break to even, as printf's do
      {2.5, 0, 2.0},
      {3.5, 0, 4.0},
      {0.125, 2, 0.12},  // 0.125 is exact in binary: a true tie, broken to even
      {2.675, 2, 2.67},  // 2.675 is stored just below the tie
      {1.0e300, 2, 1.0e300},
  };
  for (const Case& c : cases)
    EXPECT_EQ(qorn::round(c.value, c.places), c.expected) << c.value << " at " << c.places;
}

// The reference is printing with "%.*f" and parsing back with strtod, compared exactly for 0 to 6
// places. For example, 1.005 is stored just below 1.005, so both sides give 1.00 at 2 places.
TEST(Round, MatchesFormattedOutputRoundTrip) {
  const double values[] = {0.5, 1.5, 1.005, 1.015, 99.995, -0.045, 1234.5678, 1.0 / 3.0};
  char text[64];
  for (double v : values)
    for (std::int16_t places = 0; places <= 6; ++places) {
      std::snprintf(text, sizeof text, "%.*f", places, v);
      EXPECT_EQ(qorn::round(v, places), std::strtod(text, nullptr)) << v << " at " << places;
    }
}

// Any negative count, down to INT16_MIN, acts like 0 places: 123456.78901 becomes 123457.
TEST(Round, NegativePlacesRoundToAWholeNumber) {
  const std::int16_t places[] = {-1, -2, -100, INT16_MIN};
  for (std::int16_t p : places) {
    EXPECT_EQ(qorn::round(123456.78901, p), 123457.0) << p;
    EXPECT_EQ(qorn::round(-1234.4, p), -1234.0) << p;
  }
}

TEST(Round, TextsLongerThanAFixedBufferStayExact) {
  // Texts of hundreds of characters: the largest double, the smallest subnormal at
  // every number of places up to and past the point where all doubles are exact.
  const double tiny = std::numeric_limits<double>::denorm_min();
  // The largest double has no fractional digits, so rounding leaves it unchanged.
  EXPECT_EQ(qorn::round(std::numeric_limits<double>::max(), 2), std::numeric_limits<double>::max());
  EXPECT_EQ(qorn::round(-std::numeric_limits<double>::max(), 40),
            -std::numeric_limits<double>::max());
  // The smallest subnormal is 0.000…0494 with its first digit at place 324, so cutting at 323
  // places rounds it away to zero. At 324 places the text 5e-324 parses back to the same value.
  EXPECT_EQ(qorn::round(tiny, 323), 0.0);  // 4.94e-324
  EXPECT_EQ(qorn::round(tiny, 324), tiny);
  EXPECT_EQ(qorn::round(tiny, 1074), tiny);
  EXPECT_EQ(qorn::round(tiny, 1075), tiny);
  EXPECT_EQ(qorn::round(tiny, INT16_MAX), tiny);
  // 1e-60 has its only digit at place 60, so 58 places drop it.
  EXPECT_EQ(qorn::round(1.0e-60, 58), 0.0);
  EXPECT_EQ(qorn::round(1.0e-60, 60), 1.0e-60);
  EXPECT_EQ(qorn::round(123456.78901, 200), 123456.78901);
}

TEST(Round, InfinitiesAndNaN) {
  EXPECT_EQ(qorn::round(inf, 2), inf);
  EXPECT_EQ(qorn::round(-inf, 0), -inf);
  EXPECT_TRUE(std::isnan(qorn::round(std::nan(""), 3)));
}

// EXPECT_EQ treats -0.0 and 0.0 as equal, so only signbit shows that -0.001 rounds to negative
// zero.
TEST(Round, NegativeZeroKeepsItsSign) {
  double r = qorn::round(-0.001, 2);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(std::signbit(r));
}

// The fraction takes the argument's sign: -1.25 gives -0.25. At 1e20 a double has no fractional
// bits, and infinity gives NaN.
TEST(Frac, SignFollowsTheArgument) {
  struct Case {
    double x, expected;
  };
  const Case cases[] = {{3.0, 0.0},   {-3.0, 0.0}, {-0.75, -0.75}, {-1.25, -0.25},
                        {1.25, 0.25}, {0.0, 0.0},  {1.0e20, 0.0}};
  for (const Case& c : cases) EXPECT_EQ(qorn::frac(c.x), c.expected) << c.x;
  EXPECT_NEAR(qorn::frac(123456.78901), 0.78901, 1e-9);
  EXPECT_TRUE(std::isnan(qorn::frac(inf)));
}

TEST(Factorial, ValuesAndOverflowSign) {
  struct Case {
    std::int16_t n;
    double expected;
  };
  // Zero and negative n give 1. 171! exceeds the largest double and is expected as 0, while 170!,
  // about 7.257e306, stays finite.
  const Case cases[] = {{0, 1.0},    {1, 1.0},        {-5, 1.0},       {INT16_MIN, 1.0},
                        {2, 2.0},    {5, 120.0},      {10, 3628800.0}, {171, 0.0},
                        {1000, 0.0}, {INT16_MAX, 0.0}};
  for (const Case& c : cases) EXPECT_EQ(qorn::factorial(c.n), c.expected) << c.n;
  EXPECT_NEAR(qorn::factorial(170) / 7.257415615307994e306, 1.0, 1e-12);
  EXPECT_TRUE(std::isfinite(qorn::factorial(170)));
}

TEST(Summation, SixteenBitSums) {
  struct Case {
    std::int16_t n, expected;
  };
  // Sums of 1..n are wrapped to 16 bits, and n of zero or below gives 1. For n = 256 the sum is
  // 32896, and 32896 - 65536 = -32640. For n = 362 the sum is 65703, and 65703 - 65536 = 167.
  const Case cases[] = {
      {1, 1},
      {2, 3},
      {10, 55},
      {0, 1},
      {-1, 1},
      {INT16_MIN, 1},
      {255, 32640},
      {256, -32640},  // 32896 wraps
      {361, 65341 - 65536},
      {362, 167},  // 65703 wraps past 65536 once
  };
  for (const Case& c : cases) EXPECT_EQ(qorn::summation(c.n), c.expected) << c.n;
}

TEST(Summation, LargestNTerminates) {
  // 32767 * 32768 / 2 is 49152 modulo 65536, -16384 as a 16-bit int.
  EXPECT_EQ(qorn::summation(INT16_MAX), -16384);
}

// Element 0 holds 99 and would move the results if read. For 1, 2 and 3 the mean is 2, the squared
// deviations sum to 2 so the variance is 2/3, and the deviation is sqrt(2/3) ≈ 0.816497.
TEST(Statistics, ElementZeroIsNotRead) {
  const double v[] = {99.0, 1.0, 2.0, 3.0};
  EXPECT_EQ(qorn::average(3, v), 2.0);
  EXPECT_NEAR(qorn::variance(3, v), 2.0 / 3.0, 1e-15);
  EXPECT_NEAR(qorn::stddev(3, v), 0.816497, 1e-6);
}

TEST(Statistics, SumsFromTheLastElementDown) {
  // From element n down to 1: -1e16 + 1e16 leaves room for the 1.0; from 1 up, the 1.0
  // would vanish into 1e16 and the mean would be 0.
  const double v[] = {0.0, 1.0, 1.0e16, -1.0e16};
  EXPECT_EQ(qorn::average(3, v), 1.0 / 3.0);
}

TEST(Statistics, OneValueAndSpreads) {
  const double one[] = {0.0, 42.0};
  EXPECT_EQ(qorn::average(1, one), 42.0);
  EXPECT_EQ(qorn::variance(1, one), 0.0);
  EXPECT_EQ(qorn::stddev(1, one), 0.0);
  const double spread[] = {0.0, 2.0, 4.0, 4.0, 4.0, 5.0, 5.0, 7.0, 9.0};
  EXPECT_EQ(qorn::average(8, spread), 5.0);
  EXPECT_EQ(qorn::variance(8, spread), 4.0);  // population variance: divisor n
  EXPECT_EQ(qorn::stddev(8, spread), 2.0);
}

// Zero values give NaN for all three helpers, while a negative count gives negative zero from
// average.
TEST(Statistics, NoValues) {
  const double v[] = {7.0};
  EXPECT_TRUE(std::isnan(qorn::average(0, v)));
  EXPECT_TRUE(std::isnan(qorn::variance(0, v)));
  EXPECT_TRUE(std::isnan(qorn::stddev(0, v)));
  double negative = qorn::average(-2, v);
  EXPECT_EQ(negative, 0.0);
  EXPECT_TRUE(std::signbit(negative));
}

TEST(BitReverse, Bytes) {
  struct Case {
    std::uint8_t in, out;
  };
  // Worked example: 0x12 is 00010010, which read backwards is 01001000, or 0x48.
  const Case cases[] = {{0x01, 0x80}, {0x80, 0x01}, {0xC0, 0x03}, {0x00, 0x00},
                        {0xFF, 0xFF}, {0x12, 0x48}, {0xA5, 0xA5}};
  for (const Case& c : cases) EXPECT_EQ(qorn::bitrevb(c.in), c.out) << int(c.in);
}

TEST(BitReverse, Words) {
  struct Case {
    std::uint16_t in, out;
  };
  // Worked example: 0x1234 is 0001 0010 0011 0100, which reversed is 0010 1100 0100 1000, or
  // 0x2C48.
  const Case cases[] = {
      {0x0001, 0x8000}, {0x8000, 0x0001}, {0x1234, 0x2C48}, {0xFFFF, 0xFFFF}, {0x00F0, 0x0F00}};
  for (const Case& c : cases) EXPECT_EQ(qorn::bitrevw(c.in), c.out) << c.in;
}

TEST(BitReverse, Longs) {
  struct Case {
    std::uint32_t in, out;
  };
  const Case cases[] = {{0x00000001u, 0x80000000u}, {0x80000000u, 0x00000001u},
                        {0x40000000u, 0x00000002u}, {0x12345678u, 0x1E6A2C48u},
                        {0xFFFFFFFFu, 0xFFFFFFFFu}, {0u, 0u}};
  for (const Case& c : cases) EXPECT_EQ(qorn::bitrevl(c.in), c.out) << c.in;
  // Reversing twice must give back the original value.
  for (std::uint32_t v : {0x00000001u, 0xDEADBEEFu, 0x0F0F0F0Fu})
    EXPECT_EQ(qorn::bitrevl(qorn::bitrevl(v)), v);
}

}  // namespace
