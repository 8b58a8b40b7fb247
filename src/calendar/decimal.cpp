// The slow paths of reading and writing numbers in texts.
#include "calendar/decimal.h"

namespace qorn::calendar {

// Skips white space and one sign, then needs a digit; a lone sign or blank text gives a null end.
// Negation wraps in 16 bits, so -32768 stays -32768.
number_at scan_signed_number(const char* p) {
  while (is_space(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!is_digit(*p)) return {nullptr, 0};
  number_at n = read_digits(p);
  if (negative) n.value = static_cast<std::int16_t>(-n.value);
  return n;
}

char* put_d_rare(char* out, std::int16_t value) {
  return put_d(out, value);
}

char* put_4d_padded(char* out, std::int16_t value) {
  std::int32_t n = value;
  // Width counts the minus sign and digits: 42 gives 2, two blanks, "  42"; -5 gives 2, "  -5".
  int width = n < 0 ? 2 : 1;
  for (std::int32_t rest = n < 0 ? -n : n; rest >= 10; rest /= 10) ++width;
  for (; width < 4; ++width) *out++ = ' ';
  return put_d(out, value);
}

}  // namespace qorn::calendar
