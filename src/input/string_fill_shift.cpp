// Filling a field and shifting it within its own length.
#include <qorn/input.h>

#include <cstring>

namespace qorn {

// Writes n characters and a terminator at s[n], so s needs n + 1 bytes; a negative n gives the
// empty string.
char* strfill(char* s, char c, std::int16_t n) {
  if (!s) return s;
  if (n < 0) n = 0;
  std::memset(s, c, static_cast<std::size_t>(n));
  s[n] = '\0';
  return s;
}

// The string's length never changes: vacated cells at the end become spaces, and an n beyond the
// length blanks the whole string.
char* strshleft(char* s, std::int16_t n) {
  if (!s || n <= 0) return s;
  std::size_t len = std::strlen(s);
  std::size_t count = static_cast<std::size_t>(n);
  if (len < count) count = len;
  std::memmove(s, s + count, len - count);
  std::memset(s + len - count, ' ', count);
  return s;
}

// Characters pushed past the end are lost, and the front fills with spaces.
char* strshright(char* s, std::int16_t n) {
  if (!s || n <= 0) return s;
  std::size_t len = std::strlen(s);
  std::size_t count = static_cast<std::size_t>(n);
  if (len < count) count = len;
  std::memmove(s + count, s, len - count);
  std::memset(s, ' ', count);
  return s;
}

}  // namespace qorn
