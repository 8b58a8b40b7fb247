// The in-memory screen and keyboard for tests: the same emulated PC, with keys and mouse
// reports pushed by the test and the screen read back from video memory.
//
// install() replaces whatever back end the machine has with a fresh in-memory one and resets
// the machine: mode 3, a blank screen in attribute 07h, the whole screen as the text window,
// cursor at the top-left with shape 0607h, shift flags 0, an empty keyboard buffer, the mouse
// driver not installed; the DOS drive table is read again from QORN_DRIVES at its next use
// and the clock is the host's again (QORN_DATE, QORN_TIME). Call it at the start of every
// test (a GoogleTest fixture's SetUp).
//
// Input is a queue: keys (BIOS words), mouse reports and idle marks. An idle mark makes the
// next keyboard poll find nothing, so a test can let a reader wait a known number of polls.
// When the queue is empty and the program keeps asking for input, the machine stops it:
// after starve_limit empty polls (default 100000) it prints a message and aborts, so a test
// that forgot a key fails instead of hanging.
#pragma once

#include <qorn/export.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace qorn::pc::headless {

QORN_API void install();

QORN_API void push_key(std::uint16_t bios_word);
QORN_API void push_keys(std::initializer_list<std::uint16_t> bios_words);
// Each byte as the key a terminal sends it for, as the keyboard BIOS gives that key: 'a' is
// 1E61h, 'A' 1E41h, '\r' (Enter) 1C0Dh, '\n' (Ctrl-Enter) 1C0Ah, DEL (Backspace) 0E08h, ESC
// 011Bh; bytes 80h-FFh are code-page-437 characters, the character alone (0082h).
QORN_API void push_text(const char* text);
QORN_API void push_idle(int polls);
// A 0-based cell; buttons bit 0 left, bit 1 right.
QORN_API void push_mouse(int col, int row, std::uint8_t buttons);
QORN_API std::size_t pending_input();  // events not yet taken by the machine
// Whether the screen has a mouse for the mouse driver to find (default none; push_mouse
// says yes).
QORN_API void set_mouse_present(bool present);

// The active page, 0-based; 0 outside the screen.
QORN_API std::uint8_t char_at(int col, int row);
QORN_API std::uint8_t attr_at(int col, int row);
// One row's characters as raw code-page-437 bytes (all columns).
QORN_API std::string row_bytes(int row);
// The screen as UTF-8 text: one line a row, trailing blanks of each row and trailing empty rows
// left out.
QORN_API std::string screen_text();
// The same with colours as ANSI SGR sequences (a reset at each line's end).
QORN_API std::string screen_ansi();

struct Cursor {
  int col = 0;  // 0-based, active page
  int row = 0;
  std::uint16_t shape = 0;  // start line high, end line low
  bool visible = true;      // bit 0x20 of the start line clear and the cursor on the screen
};
QORN_API Cursor cursor();

QORN_API int presents();  // how often the machine sent a changed picture (before waits and at exit)
QORN_API int bells();     // bells rung

// Whether program output (dos_printf) goes onto the screen as on a console (default true).
QORN_API void set_owns_stdout(bool owns);
QORN_API void set_starve_limit(long polls);

}  // namespace qorn::pc::headless
