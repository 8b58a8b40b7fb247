// A program outside the project that uses the installed library.
#include <qorn.h>

#include <cstdio>

int main() {
  const char* name = qorn::monthexpand(1);
  bool leap = qorn::isleapyear(2000) && qorn::valid_date(1, 29, 2000);
  std::printf("%s 29, 2000: %s\n", name ? name : "?", leap ? "leap" : "common");
  return 0;
}
