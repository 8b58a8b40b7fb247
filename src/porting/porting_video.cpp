// The video mode and the version texts under the C names.
#include <qorn/video.h>

#include "porting.h"

namespace {

// Writable copies: the manual's globals are char *.
char release_date[] = "Jun 06 1989";
char notice[256] = {};

// The notice is the library's, copied while the program starts (it is constant data).
bool copy_notice() {
  const char* from = qorn::_QORN;
  std::size_t i = 0;
  for (; from && from[i] && i + 1 < sizeof notice; ++i) notice[i] = from[i];
  notice[i] = 0;
  return true;
}
[[maybe_unused]] const bool notice_copied = copy_notice();

}  // namespace

extern "C" {

QORN_API char* qorn__QORNdate = release_date;
QORN_API char* qorn__QORN = notice;

void qorn_set_mode(int mode) {
  qorn::set_mode(static_cast<char>(mode));
}

}  // extern "C"
