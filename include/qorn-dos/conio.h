/* The console library of the DOS compilers, on QORN's emulated PC: text window, attribute,
   console output, screen rectangles and the keyboard. Coordinates are 1-based, column first. */
#ifndef QORN_DOS_CONIO_H
#define QORN_DOS_CONIO_H

#include "qorn_dos_base.h"

/* Declared first, where the system has it, so that the C library's message look-up
   gettext(msgid) keeps its meaning beside the console's gettext below. */
#if defined(__has_include)
#if __has_include(<libintl.h>)
#include <libintl.h>
#endif
#endif

QORN_DOS_BEGIN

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
#define BLINK 128

/* The console's text state, eleven bytes in this order. */
struct text_info {
  unsigned char winleft, wintop, winright, winbottom; /* text window, screen columns and rows */
  unsigned char attribute;                            /* attribute of console output now */
  unsigned char normattr;                             /* attribute at start-up */
  unsigned char currmode;                             /* video mode */
  unsigned char screenheight, screenwidth;
  unsigned char curx, cury; /* cursor, relative to the window */
};

/* A null r is ignored. */
QORN_DOS_API void QORN_DOS_NAME(gettextinfo)(struct text_info* r) QORN_DOS_LINK(gettextinfo);
/* Clears the screen; the window becomes the whole screen. A mode the PC lacks is ignored. */
QORN_DOS_API void QORN_DOS_NAME(textmode)(int newmode) QORN_DOS_LINK(textmode);
/* A rectangle that does not fit the screen is ignored; the cursor goes to its top-left. */
QORN_DOS_API void QORN_DOS_NAME(window)(int left, int top, int right, int bottom)
    QORN_DOS_LINK(window);
QORN_DOS_API void QORN_DOS_NAME(textattr)(int newattr) QORN_DOS_LINK(textattr);
QORN_DOS_API void QORN_DOS_NAME(textcolor)(int newcolor) QORN_DOS_LINK(textcolor);
QORN_DOS_API void QORN_DOS_NAME(textbackground)(int newcolor) QORN_DOS_LINK(textbackground);
/* A place outside the window is ignored. */
QORN_DOS_API void QORN_DOS_NAME(gotoxy)(int x, int y) QORN_DOS_LINK(gotoxy);
QORN_DOS_API int QORN_DOS_NAME(wherex)(void) QORN_DOS_LINK(wherex);
QORN_DOS_API int QORN_DOS_NAME(wherey)(void) QORN_DOS_LINK(wherey);

/* Output at the cursor in the current attribute, wrapping and scrolling in the window. */
QORN_DOS_API int QORN_DOS_NAME(putch)(int c) QORN_DOS_LINK(putch);
QORN_DOS_API int QORN_DOS_NAME(cputs)(const char* s) QORN_DOS_LINK(cputs);
/* Formats as printf does and writes the result as cputs would; returns the bytes written,
   or -1 (nothing written) for a null format or a format error. */
__attribute__((format(printf, 1, 2)))
QORN_DOS_API int QORN_DOS_NAME(cprintf)(const char* format, ...) QORN_DOS_LINK(cprintf);
QORN_DOS_API void QORN_DOS_NAME(clrscr)(void) QORN_DOS_LINK(clrscr);
QORN_DOS_API void QORN_DOS_NAME(clreol)(void) QORN_DOS_LINK(clreol);

/* Screen rectangles, two bytes a cell (character, attribute); 1 on success, 0 for a null
   buffer or a rectangle off the screen. The C library's gettext(message) is another
   function: see the end of this header. */
QORN_DOS_API int QORN_DOS_NAME(puttext)(int left, int top, int right, int bottom,
                                        const void* source) QORN_DOS_LINK(puttext);
QORN_DOS_API int qorn_gettext(int left, int top, int right, int bottom, void* destin);

/* The keyboard, through the emulated keyboard BIOS. kbhit: non-zero when a key waits.
   getch: the next key's character without echo; a key without one (an arrow, a function
   key) gives 0 first and its scan code at the next call, as DOS did. getche: the same,
   the character echoed by putch. */
QORN_DOS_API int QORN_DOS_NAME(kbhit)(void) QORN_DOS_LINK(kbhit);
QORN_DOS_API int QORN_DOS_NAME(getch)(void) QORN_DOS_LINK(getch);
QORN_DOS_API int QORN_DOS_NAME(getche)(void) QORN_DOS_LINK(getche);

QORN_DOS_END

/* gettext: the console's five-argument gettext, and the C library's one-argument message
   look-up (libintl) where that is declared too. */
#ifndef QORN_DOS_IMPLEMENTATION
#ifdef __cplusplus
inline int gettext(int left, int top, int right, int bottom, void* destin) {
  return qorn_gettext(left, top, right, bottom, destin);
}
#else
#define QORN_DOS_SIXTH(a, b, c, d, e, f, ...) f
#undef gettext /* libintl's shortcut to dgettext when optimising */
#define gettext(...) QORN_DOS_SIXTH(__VA_ARGS__, qorn_gettext, -, -, -, gettext, -)(__VA_ARGS__)
#endif
#endif

#endif
