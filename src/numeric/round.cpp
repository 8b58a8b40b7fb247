// Rounding through formatted output, so that ties break exactly as printf's do.
#include <qorn/numeric.h>

#include <cstdio>
#include <cstdlib>

namespace qorn {
namespace {

// Every double is a multiple of 2^-1074, so its decimal expansion ends within this
// many places: rounding to more places changes nothing.
constexpr int exact_places = 1074;
// The longest fixed-notation text of a double: sign, the 309 integer digits of
// DBL_MAX, the point, exact_places decimals and the terminating zero.
constexpr int longest_text = 1 + 309 + 1 + exact_places + 1;

}  // namespace

double round(double value, std::int16_t places) {
  int decimals = places < 0 ? 0 : places > exact_places ? exact_places : places;
  char text[longest_text];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::strtod(text, nullptr);
}

}  // namespace qorn
