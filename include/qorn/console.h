// Text-mode console services: the hardware cursor, the console's text state, the
// display globals, the key readers and the multitasker pause.
#pragma once

#include <qorn/export.h>
#include <qorn/pc/conio.h>

#include <cstdint>

namespace qorn {

// The console's text state as gettextinfo fills it (eleven bytes).
using TEXTSTATE = pc::text_info;

// --- Cursor and text state ---

// Cursor shape word of the active display page: start line in the high byte (bit 0x20 hides
// the cursor, bits 6-7 are kept as they are), end line in the low byte.
QORN_API std::uint16_t getcursor();
QORN_API void cursor_on();   // clears the hide bit, shape kept
QORN_API void cursor_off();  // sets the hide bit, shape kept
// Places the cursor of the active page at column h, row v, counted from 0 at the screen's
// top-left corner, whatever the text window; only the low 8 bits count, with no range check.
QORN_API void gotohv(std::int16_t h, std::int16_t v);
// Brings the console back to ts: mode, window, attribute and cursor, each only where it differs
// from the state read on entry. A null ts is ignored.
QORN_API void settextinfo(const TEXTSTATE* ts);

// --- Display globals ---

// Frame strings: eight pieces (top-left, top, top-right, right, bottom-right, bottom,
// bottom-left, left), a 0, the title's opening and closing marks.
extern QORN_API char frame0[11] QORN_C_NAME(frame0);
extern QORN_API char frame1[11] QORN_C_NAME(frame1);
extern QORN_API char frame2[11] QORN_C_NAME(frame2);
extern QORN_API char framebox[11] QORN_C_NAME(framebox);
// Line junctions, no terminating 0.
extern QORN_API char frame11[5] QORN_C_NAME(frame11);
extern QORN_API char frame12[6] QORN_C_NAME(frame12);
extern QORN_API char frame21[6] QORN_C_NAME(frame21);
extern QORN_API char frame22[5] QORN_C_NAME(frame22);
extern QORN_API char emptystring[16] QORN_C_NAME(emptystring);  // fifteen blanks and a 0

extern QORN_API std::int16_t _shadowstyle QORN_C_NAME(_shadowstyle);       // 28
extern QORN_API std::uint8_t _shadowchar QORN_C_NAME(_shadowchar);         // 0xB1
extern QORN_API std::uint8_t _shadowcolor QORN_C_NAME(_shadowcolor);       // 0x08
extern QORN_API std::uint16_t char_attribute QORN_C_NAME(char_attribute);  // 0

// --- Keyboard ---

// Key codes: 0 no key, 1-255 a character, 256 + scan code for a key whose character is 0.
// wait non-zero waits for a key; 0 returns 0 at once when none is waiting.
// A Ctrl-Break (BIOS word 0000h) counts as a waiting key, so a wait ends; it reads as 256.
QORN_API std::int16_t inkey(std::uint8_t wait);
QORN_API std::int16_t inkeyc(std::uint8_t wait);  // character keys upper-cased
// DESQpause after each empty poll when _dvmajor != 0:
QORN_API std::int16_t inkeydv(std::uint8_t wait);
QORN_API std::int16_t inkeycdv(std::uint8_t wait);  // both
QORN_API std::int16_t tocapkey(std::int16_t key);   // upper-cases codes 0-255, others pass
// Gives up the rest of the time slice (interrupt 15h, AX=1000h); on this host the process
// yields the processor briefly.
QORN_API void DESQpause();

extern QORN_API std::uint8_t _dvmajor
    QORN_C_NAME(_dvmajor);  // DESQview version, 0 when none; set by the application
extern QORN_API std::uint8_t _dvminor QORN_C_NAME(_dvminor);

}  // namespace qorn
