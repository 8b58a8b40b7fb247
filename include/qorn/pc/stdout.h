// The programs' standard output, as DOS gives it to them.
//
// While the emulated screen is live and fd 1 is that same terminal, the bytes go
// onto the screen at the BIOS cursor as teletype output; otherwise they go to fd 1,
// so output pipes and redirects like any Unix tool's.
//
// What the program writes to standard output by itself (printf, puts, std::cout, write on
// fd 1) takes the same way, in order with these calls, from the first use of the screen
// until the terminal is given back: fd 1 is then taken into memory, stdout is unbuffered, and
// each call into the emulated PC passes on what came. Standard error waits meanwhile when it
// is the terminal the screen is drawn on, and is written once the terminal is given back.
#pragma once

#include <qorn/export.h>

#include <cstddef>

namespace qorn::pc {

QORN_API int dos_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
QORN_API int dos_puts(const char* text);  // the text and a newline, as puts does
QORN_API int dos_putchar(int c);
QORN_API void dos_write(const char* bytes, std::size_t count);
QORN_API void dos_flush();

}  // namespace qorn::pc
