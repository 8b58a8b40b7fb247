/* mouse.c: the mouse driver through the library, with the manual's int cursor bitmaps, as a
   1989 program used it: where the pointer is and where it was last pressed. */
#include <conio.h>

#include "qorn.h"

int main(void) {
  int* bitmap = _Bitmap_PointingHand;
  int own[32];
  int i, presses;
  if (!ismouse()) {
    cputs("This program requires a mouse");
    return 1;
  }
  for (i = 0; i < 32; ++i) own[i] = _Bitmap_UpArrow[2 + i];
  MCursorGraphic(bitmap[0], bitmap[1], bitmap + 2);
  MCursorGraphic(_Bitmap_UpArrow[0], _Bitmap_UpArrow[1], own);
  MCursorText(0, 0x77FF, 0x7700);
  MCursorOn();
  gotoxy(1, 1);
  cprintf("buttons %d", _mouse2);
  presses = 0;
  while (presses == 0) {
    presses = MButtonPress(0);
    if (kbhit() && getch() == 27) break;
  }
  gotoxy(1, 3);
  cprintf("left pressed at (%d, %d), cell (%d, %d)", _mouse3, _mouse4, _mouse3 / 8, _mouse4 / 8);
  MButtonStatus();
  gotoxy(1, 4);
  cprintf("now at (%d, %d)", _mouse3, _mouse4);
  MCursorOff();
  return 0;
}
