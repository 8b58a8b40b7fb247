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

// The plain symbol name that a public global is linked under: qorn_ and its own name. The
// porting headers (include/qorn-dos/) declare the same variable by that name for C programs.
#define QORN_C_NAME_STR2(x) #x
#define QORN_C_NAME_STR(x) QORN_C_NAME_STR2(x)
#define QORN_C_NAME(name) __asm__(QORN_C_NAME_STR(__USER_LABEL_PREFIX__) "qorn_" #name)
