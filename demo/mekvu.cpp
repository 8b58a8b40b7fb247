// mekvu: round and frac of one number and the depreciation of one asset by the three
// methods. The number of words on the command line, the program's name included, is
// the period.
#include "program_info.h"

#include <qorn/finance.h>
#include <qorn/numeric.h>
#include <qorn/pc/stdout.h>

#include <cstdint>

using qorn::pc::dos_printf;

const char* const help_text =
    "Usage: mekvu [WORD...]\n"
    "Prints round and frac of 123456.78901 and the depreciation of an asset (cost\n"
    "10000, salvage 4000, life 10 years) by straight line, sum of the years' digits\n"
    "and double declining balance, for one period and accumulated through the next.\n"
    "The period is the number of words on the command line, mekvu's own name\n"
    "included: `mekvu` is period 1, `mekvu a b` period 3. Exit status 0.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  // Returns only when the first argument is neither --help nor --version; either of those prints
  // its text and ends the program with status 0.
  qorn_demo::answer_help_and_version(argc, argv, "mekvu", help_text);
  // Every input but the period is fixed, so only the command line's length changes what is
  // printed.
  const double number = 123456.78901;
  const std::int16_t places = 2;
  const double cost = 10000.0;
  const double salvage = 4000.0;
  const std::int16_t life = 10;
  // argc counts the program's own name, so a bare `mekvu` is period 1 and `mekvu a b` is period 3;
  // the launcher passes the words 2 to N to ask for period N.
  const auto period = static_cast<std::int16_t>(argc);
  // The accumulated figures run one period further than the single-period ones: for period 3 they
  // are taken through period 4.
  const auto through = static_cast<std::int16_t>(period + 1);

  dos_printf("round %lf to %d places: %lf\n", number, places, qorn::round(number, places));
  dos_printf("frac %lf: %lf\n\n", number, qorn::frac(number));
  dos_printf("Cost: %lf    Salvage: %lf    Life: %d    Period: %d\n\n", cost, salvage, life,
             period);
  dos_printf("straight line: %lf\n", qorn::straight_line_dep(cost, salvage, life));
  dos_printf("sum year digits: %lf\n", qorn::sum_year_digits_dep(cost, salvage, life, period));
  dos_printf("double decline: %lf\n", qorn::double_decline_bal_dep(cost, life, period));
  // The same cost, salvage, life and period go to depreciation with its last argument 1, 2 and 3
  // in turn, one line each.
  dos_printf("Dep 1: %lf\n", qorn::depreciation(cost, salvage, life, period, 1));
  dos_printf("Dep 2: %lf\n", qorn::depreciation(cost, salvage, life, period, 2));
  dos_printf("Dep 3: %lf\n\n", qorn::depreciation(cost, salvage, life, period, 3));
  dos_printf("Accum Dep 1: %lf\n", qorn::accum_dep(cost, salvage, life, through, 1));
  dos_printf("Accum Dep 2: %lf\n", qorn::accum_dep(cost, salvage, life, through, 2));
  dos_printf("Accum Dep 3: %lf\n", qorn::accum_dep(cost, salvage, life, through, 3));
  // Output written with dos_printf is flushed before main returns.
  qorn::pc::dos_flush();
  return 0;
}
