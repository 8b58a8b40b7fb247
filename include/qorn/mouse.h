// The mouse: one function per service of the mouse driver (interrupt 33h), the four
// globals that keep the registers the driver returned, and eight graphics cursor shapes.
//
// Coordinates are the driver's pixels: in an 80-column text mode a character cell is 8 by 8
// of them (column = x / 8, row = y / 8). Buttons are numbered 0 left, 1 right, 2 middle; a
// button-state word has bit 0 for the left button, bit 1 the right, bit 2 the middle.
// Only ismouse tests for a driver; the other functions assume one. Without one the registers
// come back as they were loaded, so a reading function stores what it loaded (0 where it
// loaded nothing, the button number in _mouse2 for MButtonPress and MButtonRelease).
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// The registers the last reading function left: AX, BX, CX, DX. Each function writes only
// the globals its comment names; 0 at program start.
extern QORN_API std::int16_t _mouse1 QORN_C_NAME(_mouse1);
extern QORN_API std::int16_t _mouse2 QORN_C_NAME(_mouse2);
extern QORN_API std::int16_t _mouse3 QORN_C_NAME(_mouse3);
extern QORN_API std::int16_t _mouse4 QORN_C_NAME(_mouse4);

// The driver's full reset (function 0): _mouse1 = AX (-1 when a driver is installed, 0 when
// not), _mouse2 = BX (the number of buttons). 1 when _mouse1 is not 0. Call it at the start
// and again after changing the video mode.
QORN_API std::uint8_t ismouse();
// Software reset (function 21h): 1 when the driver answers AX = FFFFh, else 0.
QORN_API std::uint8_t MouseReset();

QORN_API void MCursorOn();   // function 1: the hide counter up by one (shown at 0)
QORN_API void MCursorOff();  // function 2: the hide counter down by one

// Function 3: _mouse2 = buttons down, _mouse3 = x, _mouse4 = y; returns _mouse2.
// _mouse1 keeps its older value.
QORN_API std::int16_t MButtonStatus();
// Functions 5 and 6 for `button`: _mouse1 = buttons down, _mouse2 = presses (releases) of
// that button since the last such call (the driver resets it), _mouse3, _mouse4 = x and y at
// the last press (release); returns _mouse2.
QORN_API std::int16_t MButtonPress(std::int16_t button);
QORN_API std::int16_t MButtonRelease(std::int16_t button);

// Functions 7 and 8: the horizontal and vertical range of the position, in driver pixels;
// the driver swaps min and max when min is the greater and clamps the position into them.
QORN_API void MCursorRangex(std::int16_t min, std::int16_t max);
QORN_API void MCursorRangey(std::int16_t min, std::int16_t max);

// Function 9: the graphics cursor with hot spot (x, y) and the 32 mask words at `masks`
// (16 screen-mask rows, then 16 cursor-mask rows; bit 15 the leftmost pixel). A bitmap
// record below is passed as its words 0 and 1 and the address of word 2. A null `masks`
// changes nothing.
QORN_API void MCursorGraphic(std::int16_t x, std::int16_t y, const std::int16_t* masks);
// Function 0Ah: `type` 0 the software text cursor, `first` the screen mask and `second` the
// cursor mask (the cell word, attribute high, becomes (cell AND first) XOR second); any
// other `type` the hardware cursor, with first and last scan lines.
QORN_API void MCursorText(char type, std::int16_t first, std::int16_t second);

// Function 0Bh: _mouse3, _mouse4 = horizontal and vertical mickeys since the last call;
// returns _mouse3.
QORN_API std::int16_t MMickeysMovedx();
// Function 0Fh: mickeys per 8 pixels, horizontal and vertical (a 0 leaves that one as it is).
QORN_API void MSetRatio(std::int16_t horizontal, std::int16_t vertical);
// Function 1Bh: _mouse2, _mouse3, _mouse4 = horizontal speed, vertical speed, double-speed
// threshold.
QORN_API void MGetSensitivity();

// The graphics cursor records: word 0 hot-spot x, word 1 hot-spot y, words 2-17 the screen
// mask, words 18-33 the cursor mask. Stored one after the other in this order.
extern QORN_API std::int16_t (&_Bitmap_StandardCursor)[34];
extern QORN_API std::int16_t (&_Bitmap_UpArrow)[34];
extern QORN_API std::int16_t (&_Bitmap_LeftArrow)[34];
extern QORN_API std::int16_t (&_Bitmap_CheckMark)[34];
extern QORN_API std::int16_t (&_Bitmap_PointingHand)[34];
extern QORN_API std::int16_t (&_Bitmap_DiagonalCross)[34];
extern QORN_API std::int16_t (&_Bitmap_RectangularCross)[34];
extern QORN_API std::int16_t (&_Bitmap_Hourglass)[34];

}  // namespace qorn
