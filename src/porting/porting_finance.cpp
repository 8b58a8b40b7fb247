// Depreciation, time value of money and the numeric helpers under the C names.
#include <qorn/finance.h>
#include <qorn/numeric.h>

#include "porting.h"

namespace {

// Keeps the low 16 bits as a signed value, so 40000 becomes -25536 (40000 - 65536) and 65537
// becomes 1.
std::int16_t i16(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

extern "C" {

// Only the life is narrowed; cost and salvage pass through as doubles.
double qorn_straight_line_dep(double cost, double salvage, int life) {
  return qorn::straight_line_dep(cost, salvage, i16(life));
}
double qorn_sum_year_digits_dep(double cost, double salvage, int life, int period) {
  return qorn::sum_year_digits_dep(cost, salvage, i16(life), i16(period));
}
double qorn_double_decline_bal_dep(double cost, int life, int period) {
  return qorn::double_decline_bal_dep(cost, i16(life), i16(period));
}
// The method code is cut to 16 bits along with the life and the period.
double qorn_depreciation(double cost, double salvage, int life, int period, int method) {
  return qorn::depreciation(cost, salvage, i16(life), i16(period), i16(method));
}
double qorn_accum_dep(double cost, double salvage, int life, int period, int method) {
  return qorn::accum_dep(cost, salvage, i16(life), i16(period), i16(method));
}
// The number of periods is narrowed to 16 bits; the amount and the rate pass through unchanged.
double qorn_PMT(double amount, double rate, int periods) {
  return qorn::PMT(amount, rate, i16(periods));
}
double qorn_PV(double amount, double rate, int periods) {
  return qorn::PV(amount, rate, i16(periods));
}
double qorn_PVa(double payment, double rate, int periods) {
  return qorn::PVa(payment, rate, i16(periods));
}
double qorn_FV(double amount, double rate, int periods) {
  return qorn::FV(amount, rate, i16(periods));
}
double qorn_FVa(double payment, double rate, int periods) {
  return qorn::FVa(payment, rate, i16(periods));
}

// The number of places is narrowed; the value passes through as is.
double qorn_round(double value, int places) {
  return qorn::round(value, i16(places));
}
double qorn_frac(double x) {
  return qorn::frac(x);
}
double qorn_factorial(int n) {
  return qorn::factorial(i16(n));
}
// The 16-bit n comes back from the library as an int.
int qorn_summation(int n) {
  return qorn::summation(i16(n));
}
// The values pointer is handed on as it stands; n is cut to 16 bits first, so an n of 65537
// reaches the library as 1.
double qorn_average(int n, const double* values) {
  return qorn::average(i16(n), values);
}
double qorn_variance(int n, const double* values) {
  return qorn::variance(i16(n), values);
}
double qorn_stddev(int n, const double* values) {
  return qorn::stddev(i16(n), values);
}
// The byte is handed on unchanged.
unsigned char qorn_bitrevb(unsigned char value) {
  return qorn::bitrevb(value);
}
unsigned short qorn_bitrevw(unsigned short value) {
  return qorn::bitrevw(value);
}
// Where unsigned long is 64 bits, the cast keeps only the low 32 bits. The library's 32-bit result
// is then widened back.
unsigned long qorn_bitrevl(unsigned long value) {
  return qorn::bitrevl(static_cast<std::uint32_t>(value));
}

}  // extern "C"
