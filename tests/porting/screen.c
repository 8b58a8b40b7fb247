/* screen.c: the console library and the library's cursor and screen state, as a 1989 screen
   program used them: windows, colours, frames, the cursor, getch and getche. */
#include <bios.h>
#include <conio.h>
#include <dos.h>

#include "qorn.h"

int main(void) {
  struct text_info start;
  TEXTSTATE saved;
  unsigned shape;
  int key, row;
  char cells[4];

  gettextinfo(&start);
  textattr(0x1E);
  clrscr();
  cputs(frame2); /* a frame's eight pieces read as a string */
  gotohv(10, 2);
  cprintf("QORN %d.%d (%04X), %s", _QORNmajor, _QORNminor, _QORNversion, _QORNdate);
  gettextinfo(&saved);
  window(20, 5, 40, 8);
  textcolor(YELLOW);
  textbackground(BLUE);
  clrscr();
  cputs("In a window that wraps and scrolls at its edges.");
  settextinfo(&saved);
  gotoxy(1, 10);
  cursor_off();
  shape = getcursor();
  cprintf("cursor %s", (shape & 0x2000) ? "hidden" : "shown");
  cursor_on();
  gettext(1, 1, 2, 1, cells);
  puttext(1, 11, 2, 11, cells);
  gotoxy(1, 12);
  cprintf("peek mode %d, columns %d", peekb(0x40, 0x49), peek(0x40, 0x4A));
  gotoxy(1, 14);
  cputs("keys (Esc ends): ");
  row = 15;
  do {
    key = getche();
    if (key == 0) key = 256 + getch();
    gotoxy(1, row++);
    cprintf("key %d", key);
  } while (key != 27 && row < 24);
  textattr(start.attribute);
  return 0;
}
