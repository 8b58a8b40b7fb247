/*
 * Checks the internal helpers under dateconv. The digit writers are compared with snprintf,
 * days_before with qorn::daylist and the integer floors with the double formulas, all over every
 * 16-bit value where a value is taken. scan_number is checked against scanf-style reading with the
 * 16-bit wrap.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "dateconv/decimal.h"
#include "dateconv/julian_day.h"
#include "dateconv/read_values.h"

namespace {

using namespace qorn::dateconv;

// The writer fills out and returns a pointer one past its last character, and that range becomes
// the string. Sixteen bytes hold any 16-bit value with its sign and padding.
template <typename Put>
std::string put(Put writer, std::int16_t value) {
  char out[16];
  char* end = writer(out, value);
  return std::string(out, end);
}

// %4d pads with spaces to width four, so 7 becomes "   7", while -32768 keeps all six characters.
TEST(DateConvertDigits, WritersMatchSnprintfForEvery16BitValue) {
  for (int v = -32768; v <= 32767; ++v) {
    auto value = static_cast<std::int16_t>(v);
    char expected[16];
    std::snprintf(expected, sizeof expected, "%d", v);
    ASSERT_EQ(put(put_d, value), expected);
    std::snprintf(expected, sizeof expected, "%02d", v);
    ASSERT_EQ(put(put_02d, value), expected);
    std::snprintf(expected, sizeof expected, "%4d", v);
    ASSERT_EQ(put(put_4d, value), expected);
  }
}

struct ReadCase {
  const char* text;
  bool found;
  int value;
  int consumed;
};

// All 13 entries, k from 0 to 12, must equal the library's table.
TEST(DateConvertArithmetic, DaysBeforeEachMonthAreTheLibrarysCounts) {
  for (int k = 0; k < 13; ++k) EXPECT_EQ(days_before[k], qorn::daylist[k]) << k;
}

// Every int16 value is tried, so any rounding slip in the integer form shows against std::floor of
// the double product.
TEST(DateConvertArithmetic, JulianFloorsMatchTheDoubleFormulas) {
  for (int v = -32768; v <= 32767; ++v) {
    auto value = static_cast<std::int16_t>(v);
    ASSERT_EQ(floor_365_25(value), std::floor(365.25 * value)) << v;
    ASSERT_EQ(floor_30_6001(value), std::floor(30.6001 * value)) << v;
  }
}

// 65543 = 65536 + 7 wraps to 7, and -32769 wraps to 32767. Leading whitespace is skipped, but a
// sign must be followed directly by a digit. consumed counts up to the first non-digit: "
// \t\n-12x" is three blanks, the sign and two digits, 6.
TEST(DateConvertDigits, ScansNumbersAsScanfDoesWithThe16BitWrap) {
  const ReadCase cases[] = {
      {"07", true, 7, 2},         {" \t\n-12x", true, -12, 6}, {"+5", true, 5, 2},
      {"88-3", true, 88, 2},      {"123-", true, 123, 3},      {"7-", true, 7, 1},
      {"32767", true, 32767, 5},  {"32768", true, -32768, 5},  {"65543", true, 7, 5},
      {"-32769", true, 32767, 6}, {"", false, 0, 0},           {"-", false, 0, 0},
      {"+-1", false, 0, 0},       {"x1", false, 0, 0},         {" - 1", false, 0, 0},
  };
  for (const auto& c : cases) {
    number_at n = scan_number(c.text);
    EXPECT_EQ(n.end != nullptr, c.found) << c.text;
    if (!n.end) continue;
    EXPECT_EQ(n.value, c.value) << c.text;
    EXPECT_EQ(n.end - c.text, c.consumed) << c.text;
  }
}

}  // namespace
