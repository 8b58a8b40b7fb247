// The compiler's console library on the emulated PC: a text window, an attribute,
// console output with wrapping and scrolling, screen rectangles, the BIOS keyboard
// wrapper and delay. Coordinates are 1-based, column first.
//
// Bad input never writes outside video memory and never crashes:
// - window() with a rectangle that does not fit the screen (or is inverted) is ignored;
// - gotoxy() to a place outside the text window is ignored;
// - textattr() with a value outside 0..255 is ignored (the attribute stays);
// - textmode() with a mode the machine does not have is ignored (LASTMODE, -1, returns to the
//   mode before the last change);
// - gettext()/puttext() with a null buffer or a rectangle that does not fit the screen do
//   nothing and return 0 (1 on success);
// - console output at a cursor that a BIOS call put outside the screen advances the cursor
//   as usual but writes no cell there.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn::pc {

enum text_modes { LASTMODE = -1, BW40 = 0, C40 = 1, BW80 = 2, C80 = 3, MONO = 7 };

enum COLORS {
  BLACK,
  BLUE,
  GREEN,
  CYAN,
  RED,
  MAGENTA,
  BROWN,
  LIGHTGRAY,
  DARKGRAY,
  LIGHTBLUE,
  LIGHTGREEN,
  LIGHTCYAN,
  LIGHTRED,
  LIGHTMAGENTA,
  YELLOW,
  WHITE
};
inline constexpr int BLINK = 128;

// The console's text state, eleven bytes in this order (the library calls it TEXTSTATE).
struct text_info {
  std::uint8_t winleft;  // text window, 1-based screen columns and rows
  std::uint8_t wintop;
  std::uint8_t winright;
  std::uint8_t winbottom;
  std::uint8_t attribute;  // attribute of console output now
  std::uint8_t normattr;   // attribute at start-up
  std::uint8_t currmode;   // video mode
  std::uint8_t screenheight;
  std::uint8_t screenwidth;
  std::uint8_t curx;  // cursor, 1-based, relative to the window
  std::uint8_t cury;
};
static_assert(sizeof(text_info) == 11);

QORN_API void gettextinfo(text_info* r);  // a null r is ignored
QORN_API void textmode(int newmode);  // the screen is cleared, the window becomes the whole screen
// The cursor goes to the window's top-left cell.
QORN_API void window(int left, int top, int right, int bottom);
QORN_API void textattr(int newattr);
QORN_API void textcolor(int newcolor);       // foreground bits 0-3 and the blink bit 7
QORN_API void textbackground(int newcolor);  // background bits 4-6
QORN_API void gotoxy(int x, int y);
QORN_API int wherex();  // relative to the window
QORN_API int wherey();

// Output at the cursor in the current attribute. A carriage return goes to the window's first
// column, a line feed to the next row (the column stays), a backspace one column left within
// the window, a bell rings; past the right edge output continues on the next window row, past
// the bottom-right cell the window scrolls up one row (the new row blank in the attribute).
QORN_API int putch(int c);          // returns c
QORN_API int cputs(const char* s);  // returns the last character written; a null s writes nothing
// Returns the bytes written.
QORN_API int cprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

QORN_API void clrscr();  // blanks the window in the attribute, cursor to its top-left cell
QORN_API void clreol();  // blanks from the cursor to the window's right edge

// Screen rectangles in absolute coordinates, (right-left+1)*(bottom-top+1) cells in row order,
// two bytes a cell: character, attribute.
QORN_API int gettext(int left, int top, int right, int bottom, void* destin);
QORN_API int puttext(int left, int top, int right, int bottom, const void* source);

// 0: waits for a keystroke and takes it (scan code high byte, character low byte, 0..FFFFh);
// 1: the waiting keystroke's word without taking it, 0 when none waits (a waiting Ctrl-Break,
//    word 0000h, reads as FFFFh so that it counts as waiting; taking it gives 0);
// 2: the shift flags byte. Any other command returns 0.
QORN_API int bioskey(int cmd);

QORN_API void delay(unsigned milliseconds);

}  // namespace qorn::pc
