// Payment, present value and future value of an amount and of an annuity.
#include <qorn/finance.h>

#include <cmath>

namespace qorn {
namespace {

double growth(double rate, std::int16_t periods) {
  return std::pow(1.0 + rate, static_cast<double>(periods));
}

}  // namespace

double PMT(double amount, double rate, std::int16_t periods) {
  return rate / (1.0 - growth(rate, periods)) * amount;
}

double PV(double amount, double rate, std::int16_t periods) {
  return amount / growth(rate, periods);
}

double PVa(double payment, double rate, std::int16_t periods) {
  return ((1.0 - 1.0 / growth(rate, periods)) / rate) * payment;
}

double FV(double amount, double rate, std::int16_t periods) {
  return growth(rate, periods) * amount;
}

double FVa(double payment, double rate, std::int16_t periods) {
  return ((growth(rate, periods) - 1.0) * payment) / rate;
}

}  // namespace qorn
