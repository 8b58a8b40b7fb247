// The programs' standard output, as DOS gives it to them.
//
// While the emulated screen is live and fd 1 is that same terminal, the bytes go
// onto the screen at the BIOS cursor as teletype output; otherwise they go to fd 1,
// so output pipes and redirects like any Unix tool's.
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
