// Depreciation of an asset and the time value of money.
//
// Money amounts and rates are doubles (a rate is a fraction per period: 0.01 is one
// per cent); life, period, number of periods and method are 16-bit integers, and
// periods count from 1. Nothing is checked: a life of 0 or a rate of 0 divides by zero
// and the result is whatever IEEE arithmetic makes of it (an infinity or NaN).
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// (cost - salvage) / life, the same in every period.
QORN_API double straight_line_dep(double cost, double salvage, std::int16_t life);

// Sum of the years' digits: ((life - period + 1) / summation(life)) x (cost - salvage).
// Periods past the life are not limited: period life + 1 gives 0.0 and later periods
// negative amounts. A period below 1 gives 0.0.
QORN_API double sum_year_digits_dep(double cost, double salvage, std::int16_t life,
                                    std::int16_t period);

// Double declining balance: each period takes 2 / life of what is left of the cost.
// There is no salvage floor and no switch to straight line. A period below 1 gives 0.0.
QORN_API double double_decline_bal_dep(double cost, std::int16_t life, std::int16_t period);

// The depreciation of one period by method 1 (straight line), 2 (sum of the years'
// digits) or 3 (double declining balance); straight line ignores the period,
// double declining balance the salvage. Any other method gives 0.0.
QORN_API double depreciation(double cost, double salvage, std::int16_t life, std::int16_t period,
                             std::int16_t method);

// The depreciation accumulated through the period by method 1, 2 or 3; 0.0 for any
// other method, and for methods 2 and 3 when the period is below 1.
QORN_API double accum_dep(double cost, double salvage, std::int16_t life, std::int16_t period,
                          std::int16_t method);

// With P = (1 + rate)^periods. A negative number of periods is a valid exponent.
//
// amount x rate / (1 - P): for a positive rate the payment comes out negative, the
// negated payment whose future value as an annuity is the amount (PMT(1000, 0.01, 12)
// is about -78.85).
QORN_API double PMT(double amount, double rate, std::int16_t periods);
// amount / P: the present value of an amount due after the periods.
QORN_API double PV(double amount, double rate, std::int16_t periods);
// ((1 - 1 / P) / rate) x payment: the present value of an annuity.
QORN_API double PVa(double payment, double rate, std::int16_t periods);
// P x amount: the future value of a present amount.
QORN_API double FV(double amount, double rate, std::int16_t periods);
// ((P - 1) x payment) / rate: the future value of an annuity.
QORN_API double FVa(double payment, double rate, std::int16_t periods);

}  // namespace qorn
