// A screen program that prints by every way a port does (printf, puts, putchar, fputs,
// fwrite, std::cout, write(1), the PC's dos_printf and the console library), for the
// end-to-end tests of standard output. Keys: q ends normally; x prints and calls exit(3) at
// once; s prints, then sleeps until a signal ends it, with that output never drained (it
// creates the file $MIXER_READY, when set, once it sleeps).
#include <fcntl.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/stdout.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

namespace pc = qorn::pc;

int main() {
  pc::clrscr();
  pc::gotoxy(1, 1);
  pc::cputs("conio");
  std::printf(" printf");
  std::fputs(" fputs", stdout);
  std::cout << " cout";
  pc::dos_printf(" dos");
  std::putchar(' ');
  std::fwrite("fwrite", 1, 6, stdout);
  [[maybe_unused]] ssize_t n = ::write(1, " write", 6);
  std::puts(" puts");
  std::printf("row2 col%d", pc::wherex());  // the cursor moved with what was printed
  pc::gotoxy(30, 10);
  std::printf("at 30,10");
  std::fprintf(stderr, "a note on stderr\n");
  for (;;) {
    int key = pc::bioskey(0) & 0xFF;
    if (key == 'q') {
      pc::gotoxy(1, 20);
      std::printf("bye");
      return 0;
    }
    if (key == 'x') {
      std::printf("[exit pending]");
      std::exit(3);
    }
    if (key == 's') {
      std::printf("[signal pending]");
      std::fprintf(stderr, "stderr pending\n");
      if (const char* ready = std::getenv("MIXER_READY"))
        ::close(::open(ready, O_WRONLY | O_CREAT | O_TRUNC, 0600));
      for (;;) ::pause();
    }
  }
}
