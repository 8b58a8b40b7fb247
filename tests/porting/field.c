/* field.c: the field editor with an exit-key list of ints and an idle hook, and the string
   helpers of the time, as a 1989 program used them. */
#include <bios.h>
#include <conio.h>
#include <stdio.h>
#include <string.h>

#include "qorn.h"

static int ticks = 0;
static int tick(void) {
  ++ticks;
  return 1;
}

int main(void) {
  int exitkeys[3] = {27, 0x148, 0x150}; /* Esc, Up, Down */
  char name[21] = "ann";
  char number[12];
  int key;
  _idle_get = tick;
  clrscr();
  gotoxy(1, 1);
  cputs("Name: ");
  key = getget(7, 1, name, 20, "!XXXXXXXXXXXXXXXXXXX", 3, exitkeys, 0x01 | 0x02 | 0x80);
  gotoxy(1, 3);
  cprintf("key %d, field [%s]", key, name);
  gotoxy(1, 4);
  cprintf("lower [%s]", strlwr(name));
  cprintf(" upper [%s]", strupr(name));
  gotoxy(1, 5);
  cprintf("itoa %s", itoa(-1234, number, 10));
  cprintf(" ltoa %s", ltoa(305419896L, number, 16));
  cprintf(" stricmp %d strcmpi %d", stricmp("QORN", "qorn") == 0, strcmpi("a", "B") < 0);
  gotoxy(1, 6);
  cprintf("idle %s, insert %d", ticks > 0 ? "called" : "never", _insertmode);
  gotoxy(1, 7);
  cputs("any key: ");
  while (!kbhit()) {
  }
  key = getch();
  if (key == 0) key = 256 + getch();
  cprintf("%d", key);
  return 0;
}
