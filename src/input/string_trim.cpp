// Removing leading and trailing spaces in place.
#include <qorn/input.h>

#include <cstring>

namespace qorn {

char* ltrim(char* s) {
  if (!s) return s;
  std::size_t skip = std::strspn(s, " ");
  if (skip > 0) std::memmove(s, s + skip, std::strlen(s + skip) + 1);
  return s;
}

char* rtrim(char* s) {
  if (!s) return s;
  std::size_t len = std::strlen(s);
  while (len > 0 && s[len - 1] == ' ') --len;
  s[len] = '\0';
  return s;
}

}  // namespace qorn
