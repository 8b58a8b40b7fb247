// The slow path of reading a number from a text.
#include "dateconv/decimal.h"

namespace qorn::dateconv {

number_at scan_signed_number(const char* p) {
  while (is_space(*p)) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  if (!is_digit(*p)) return {nullptr, 0};
  number_at n = read_digits(p);
  if (negative) n.value = static_cast<std::int16_t>(-n.value);
  return n;
}

}  // namespace qorn::dateconv
