// The readers of the environment's settings: QORN_DATE and QORN_TIME values, and the
// QORN_DRIVES table, on arbitrary texts.
//
// A value the clock readers accept must be in range; one they refuse must leave the fields
// alone. The drive table reader must count its bad entries and leave a usable table: C: is
// always there afterwards, and every mapped drive answers getcurdir.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <qorn/pc/dos.h>

#include "fuzz_support.h"

namespace {

void check_date(const char* text) {
  int y = -7, m = -7, d = -7;
  if (qorn::pc::parse_clock_date(text, &y, &m, &d)) {
    if (y < 1980 || y > 2099 || m < 1 || m > 12 || d < 1 || d > 31) std::abort();
  } else if (y != -7 || m != -7 || d != -7) {
    std::abort();
  }
}

void check_time(const char* text) {
  int h = -7, m = -7, s = -7, c = -7;
  if (qorn::pc::parse_clock_time(text, &h, &m, &s, &c)) {
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59 || c < 0 || c > 99) std::abort();
  } else if (h != -7 || m != -7 || s != -7 || c != -7) {
    std::abort();
  }
}

int null_fd = -1;

void check_drives(const char* text) {
  // The reader names each bad entry on standard error: not wanted by the thousand, but the
  // sanitizers' reports must still be seen.
  int saved = ::dup(2);
  ::dup2(null_fd, 2);
  int bad = qorn::pc::set_drive_table(text);
  ::dup2(saved, 2);
  ::close(saved);
  if (bad < 0) std::abort();
  char directory[80];
  for (int drive = 1; drive <= 26; ++drive) {
    int r = qorn::pc::getcurdir(drive, directory, sizeof directory);
    if (r != 0 && r != -1) std::abort();
    if (!std::memchr(directory, 0, sizeof directory)) std::abort();
  }
  if (qorn::pc::getdisk() != 2) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::ExactText text(data, size);
  check_date(text.c_str());
  check_time(text.c_str());
  check_drives(text.c_str());
  return 0;
}
