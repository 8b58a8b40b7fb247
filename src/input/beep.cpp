// The bell, through the program's standard output like any other character it prints.
#include <qorn/input.h>
#include <qorn/pc/stdout.h>

namespace qorn {

void beep() {
  pc::dos_putchar(7);
  pc::dos_flush();  // the console is unbuffered: the bell rings now, not at the next line
}

}  // namespace qorn
