/* What every porting header shares: C linkage, link names, and the run-time helpers of the time. */
#ifndef QORN_DOS_BASE_H
#define QORN_DOS_BASE_H

/* The manual's names are declared at global scope with C linkage, but each is linked under the
   name qorn_<name> (an assembler label), so none can meet a C library symbol of the same name
   (round, getdate, gettext) at link time. The library's own sources define the qorn_ names
   directly: they set QORN_DOS_IMPLEMENTATION before including these headers. */
#define QORN_DOS_STR2(x) #x
#define QORN_DOS_STR(x) QORN_DOS_STR2(x)
#ifndef __USER_LABEL_PREFIX__
#define __USER_LABEL_PREFIX__
#endif

#ifdef QORN_DOS_IMPLEMENTATION
#define QORN_DOS_NAME(name) qorn_##name
#define QORN_DOS_LINK(name)
#define QORN_DOS_API __attribute__((visibility("default")))
#else
#define QORN_DOS_NAME(name) name
#define QORN_DOS_LINK(name) __asm__(QORN_DOS_STR(__USER_LABEL_PREFIX__) "qorn_" #name)
#define QORN_DOS_API
#endif

#ifdef __cplusplus
#define QORN_DOS_BEGIN extern "C" {
#define QORN_DOS_END }
/* An array of texts: char *texts[] or const char *texts[]. */
#define QORN_DOS_TEXTS const char* const*
#else
#define QORN_DOS_BEGIN
#define QORN_DOS_END
/* C cannot take both char ** and const char ** without a warning; the texts are only read. */
#define QORN_DOS_TEXTS const void*
#endif

QORN_DOS_BEGIN

/* --- Run-time helpers that DOS compilers offered beside the C library --- */

/* The digits of value in radix 2..36 (lower-case letters), with a minus sign for a negative
   value in radix 10 only; other radixes show the value's bits as unsigned. The buffer needs
   room for the digits, the sign and the NUL: 34 bytes for any int, 66 for any long. A radix
   outside 2..36 or a null buffer gives an empty string (nothing written for null). Returns
   buffer. */
QORN_DOS_API char* QORN_DOS_NAME(itoa)(int value, char* buffer, int radix) QORN_DOS_LINK(itoa);
QORN_DOS_API char* QORN_DOS_NAME(ltoa)(long value, char* buffer, int radix) QORN_DOS_LINK(ltoa);
/* Compares without regard to case (ASCII letters): below, equal to or above 0 as strcmp.
   A null text sorts before every other. */
QORN_DOS_API int QORN_DOS_NAME(stricmp)(const char* a, const char* b) QORN_DOS_LINK(stricmp);
QORN_DOS_API int QORN_DOS_NAME(strcmpi)(const char* a, const char* b) QORN_DOS_LINK(strcmpi);
/* Upper- or lower-case the ASCII letters of s in place; return s (a null s as it came). */
QORN_DOS_API char* QORN_DOS_NAME(strupr)(char* s) QORN_DOS_LINK(strupr);
QORN_DOS_API char* QORN_DOS_NAME(strlwr)(char* s) QORN_DOS_LINK(strlwr);

QORN_DOS_END

#endif
