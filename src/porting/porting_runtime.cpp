// The DOS compilers' run-time helpers beside the C library: itoa, ltoa, stricmp, strupr...
#include "porting.h"

#include <cctype>

namespace {

// The digits of magnitude in radix, with a minus sign in front when negative is set.
char* write_number(unsigned long magnitude, bool negative, char* buffer, int radix) {
  // A null buffer comes back untouched; a radix outside 2..36 leaves an empty string.
  if (!buffer) return buffer;
  if (radix < 2 || radix > 36) {
    buffer[0] = 0;
    return buffer;
  }
  // One slot per bit of unsigned long is enough even in radix 2. Digits come out least significant
  // first and are written back reversed, so 255 in radix 16 gives "ff".
  char digits[sizeof(unsigned long) * 8];
  int count = 0;
  // A do-while, so zero still writes "0".
  do {
    digits[count++] = "0123456789abcdefghijklmnopqrstuvwxyz"[magnitude % radix];
    magnitude /= static_cast<unsigned long>(radix);
  } while (magnitude != 0);
  char* p = buffer;
  if (negative) *p++ = '-';
  while (count > 0) *p++ = digits[--count];
  *p = 0;
  return buffer;
}

int fold(int c) {
  return std::tolower(static_cast<unsigned char>(c));
}

}  // namespace

extern "C" {

char* qorn_itoa(int value, char* buffer, int radix) {
  // Only radix 10 shows a sign; other radices write the bits as unsigned, so -1 in radix 16 gives
  // "ffffffff" with a 32-bit int. Negating in unsigned long keeps the most negative value from
  // overflowing.
  if (radix == 10 && value < 0)
    return write_number(0UL - static_cast<unsigned long>(static_cast<long>(value)), true, buffer,
                        radix);
  return write_number(static_cast<unsigned int>(value), false, buffer, radix);
}

char* qorn_ltoa(long value, char* buffer, int radix) {
  if (radix == 10 && value < 0)
    return write_number(0UL - static_cast<unsigned long>(value), true, buffer, radix);
  return write_number(static_cast<unsigned long>(value), false, buffer, radix);
}

int qorn_stricmp(const char* a, const char* b) {
  // A null string orders before any other, and two nulls are equal.
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  for (;; ++a, ++b) {
    int difference = fold(*a) - fold(*b);
    // A zero difference with *a at 0 means *b is 0 too, so the loop ends at the first difference
    // or at the end of both.
    if (difference != 0 || *a == 0) return difference;
  }
}

int qorn_strcmpi(const char* a, const char* b) {
  return qorn_stricmp(a, b);
}

char* qorn_strupr(char* s) {
  // Plain ASCII letters only, unlike the locale-based tolower the comparison uses.
  for (char* p = s; p && *p; ++p)
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
  return s;
}

char* qorn_strlwr(char* s) {
  for (char* p = s; p && *p; ++p)
    if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
  return s;
}

}  // extern "C"
