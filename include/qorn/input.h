// Keyboard state, cursor shapes, the bell, in-place string operations and the one-line
// field editor getget with its character tests.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// --- Globals shared by the field editor and the application (all 0 at start) ---

extern QORN_API std::uint8_t _insertmode
    QORN_C_NAME(_insertmode);  // non-zero: getget inserts, 0: it overwrites
// Called by getget after every keyboard poll under its option 0x80; null makes no call.
extern QORN_API void (*_idle_get)();
extern QORN_API std::int16_t key_status
    QORN_C_NAME(key_status);  // for the application; the library leaves it alone
extern QORN_API std::uint8_t key_extended
    QORN_C_NAME(key_extended);  // for the application; the library leaves it alone
extern QORN_API std::uint16_t _cursorinsert
    QORN_C_NAME(_cursorinsert);  // cursor shape while inserting
extern QORN_API std::uint16_t _cursoroverwrite
    QORN_C_NAME(_cursoroverwrite);  // cursor shape while overwriting

// --- Lock keys, key click, cursor shape, bell ---

// Set (on non-zero) or clear (on zero) one bit of the keyboard flag byte 0040:0017 in a single
// read-modify-write; only the low 8 bits of `on` count, so 0x100 clears. No other bit changes
// and nothing is sent to the keyboard. Caps Lock set this way inverts the case of the letters
// typed from then on, as the keyboard BIOS does.
QORN_API void InsLock(int on);     // bit 0x80
QORN_API void CapsLock(int on);    // bit 0x40
QORN_API void NumLock(int on);     // bit 0x20
QORN_API void ScrollLock(int on);  // bit 0x10
// Keyboard click on or off through interrupt 16h, function 04h (AL 1 or 0); only the low 8
// bits of `on` count. A terminal has no key click, so the emulated BIOS notes it and no more.
QORN_API void keyclick(int on);
// Chooses the editor's cursor shapes from the video mode byte 0040:0049: mode 7 gives 070Ch
// for inserting and 0B0Ch for overwriting, any other mode 0407h and 0607h.
QORN_API void initkeyvars();
// Sets the cursor shape through interrupt 10h, function 01h, with CX = shape.
QORN_API void setcursor(std::uint16_t shape);
// Sets `second` when the shape on the screen is `first` (all 16 bits), else `first`.
QORN_API void cursor_flip(std::uint16_t first, std::uint16_t second);
// Writes the bell (code 7) to the emulated standard output: the terminal's bell while the
// program owns the screen, the byte 7 when standard output is redirected.
QORN_API void beep();

// --- Strings: in place, on NUL-terminated bytes; each returns s ---
// Only the space (code 32) counts as a blank. A null s is returned as it came, untouched.

// Writes c into s[0..n-1] and a NUL at s[n]; the buffer needs n + 1 bytes. n <= 0 empties s.
QORN_API char* strfill(char* s, char c, std::int16_t n);
// Shift the string n cells within its own length (the NUL stays where it was): the cells
// shifted out are lost and spaces come in at the other end; n >= length makes every cell a
// space. A count of 0 or below leaves the string unchanged.
QORN_API char* strshleft(char* s, std::int16_t n);
QORN_API char* strshright(char* s, std::int16_t n);
QORN_API char* ltrim(char* s);  // removes leading spaces
QORN_API char* rtrim(char* s);  // removes trailing spaces

// --- Character tests of the field editor's pictures (1 yes, 0 no; codes 0-255) ---

QORN_API std::uint8_t isdate(int c);  // a digit, '/' or '-'
// Not a control code (0-31, 127) and none of tab, space, " + , / ; < = > [ ] |.
QORN_API std::uint8_t ispathname(int c);
QORN_API std::uint8_t isfilename(int c);  // ispathname, and neither ':' nor '\'

// --- The field editor ---

// Edits `field` in place on the screen at (column, row), 1-based in the text window, `width`
// cells wide, and returns the key that ended the edit: 13 for Enter or the exit key's code as
// read. The edit keys are Enter, Backspace, Del, Ctrl-Y (clear), Alt-Y (clear to the end),
// Alt-U (undo: the field as it was on entry), Left, Right, Home, End, Ins, Ctrl-Left and
// Ctrl-Right (words of letters and digits); they are handled before the exit-key list.
//
// picture: class characters X ! 9 A a N n H h D d F f P p # . (the last class wins; ! A N H F P
//   upper-case what is typed; # and . also accept the printable punctuation). Empty or null:
//   any printable character.
// exits: `nexits` key codes that end the edit besides Enter (null or nexits <= 0: none).
// options: 0x01 start inserting; 0x02 rtrim and 0x04 ltrim on exit (ltrim first); 0x08 beep at
//   the field's edges; 0x30 alignment shown on exit (0x10 right, 0x30 centred, else left);
//   0x40 read keys with inkeydv; 0x80 call _idle_get after every poll (never when it is null).
//
// Returns -1, changing nothing, when width is outside 1..79 or field is null; -2, changing
// nothing, when the picture holds another character. A text shorter than width is filled
// with spaces to width cells; a longer one is cut to width cells (the cut writes inside the
// caller's text, so the buffer is never overrun). The buffer needs width + 1 bytes. A field
// that runs past the right edge of the text window wraps onto the next row as the console
// writes it, and the cursor follows it there.
QORN_API std::int16_t getget(std::int16_t column, std::int16_t row, char* field, std::int16_t width,
                             const char* picture, std::int16_t nexits, const std::int16_t* exits,
                             std::int16_t options);

}  // namespace qorn
