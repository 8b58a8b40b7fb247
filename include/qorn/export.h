// Marks what the shared library exports: the public functions and globals.
//
// libqorn.so is built with hidden visibility, so only declarations marked QORN_API are
// visible to programs that link it; the static library ignores the mark.
#pragma once

#if defined(__GNUC__) || defined(__clang__)
#define QORN_API __attribute__((visibility("default")))
#else
#define QORN_API
#endif
