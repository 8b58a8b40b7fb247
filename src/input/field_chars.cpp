// The character tests behind the date, path-name and file-name pictures.
#include <qorn/input.h>

#include <cstring>

namespace qorn {

std::uint8_t isdate(int c) {
  return (c >= '0' && c <= '9') || c == '/' || c == '-';
}

std::uint8_t ispathname(int c) {
  if (c < 32 || c == 127 || c > 255) return 0;
  return std::strchr(" \"+,/;<=>[]|", c) == nullptr;
}

std::uint8_t isfilename(int c) {
  return ispathname(c) && c != ':' && c != '\\';
}

}  // namespace qorn
