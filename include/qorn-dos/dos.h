/* DOS and BIOS services of the DOS compilers, on QORN's emulated PC: the interrupt call, the
   PC's low memory, the clock, the disk transfer area, allocation information and delay. */
#ifndef QORN_DOS_DOS_H
#define QORN_DOS_DOS_H

#include "qorn_dos_base.h"

/* Declared first, so that the C library's time() and getdate() keep their own meaning beside
   the DOS record `struct time` and the DOS getdate() below. */
#include <stddef.h>
#include <time.h>

QORN_DOS_BEGIN

/* --- The interrupt call: registers as on the 8086, h.al the low byte of x.ax --- */
struct WORDREGS {
  unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};
struct BYTEREGS {
  unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};
union REGS {
  struct WORDREGS x;
  struct BYTEREGS h;
};
/* The segment registers. The PC's memory lives in the host's, so what ES points at is given
   as a pointer: a service that reads ES:DX reads es_base + DX. */
struct SREGS {
  unsigned short es, cs, ss, ds;
  const void* es_base;
};

/* Interrupts 10h (video), 16h (keyboard), 15h and 33h (mouse), as the PC's BIOS and mouse
   driver serve them; others leave the registers unchanged. Returns out->x.ax; a null in or
   out does nothing and returns 0. */
QORN_DOS_API int QORN_DOS_NAME(int86)(int intno, union REGS* in, union REGS* out)
    QORN_DOS_LINK(int86);
QORN_DOS_API int QORN_DOS_NAME(int86x)(int intno, union REGS* in, union REGS* out,
                                       struct SREGS* segs) QORN_DOS_LINK(int86x);

/* The BIOS data area (0040:0000-00FF) and text video memory (B800:0000, B000:0000); other
   addresses read 0 and ignore writes. */
QORN_DOS_API int QORN_DOS_NAME(peek)(unsigned segment, unsigned offset) QORN_DOS_LINK(peek);
QORN_DOS_API char QORN_DOS_NAME(peekb)(unsigned segment, unsigned offset) QORN_DOS_LINK(peekb);
QORN_DOS_API void QORN_DOS_NAME(poke)(unsigned segment, unsigned offset, int value)
    QORN_DOS_LINK(poke);
QORN_DOS_API void QORN_DOS_NAME(pokeb)(unsigned segment, unsigned offset, char value)
    QORN_DOS_LINK(pokeb);

/* --- Clock --- */
struct date {
  short da_year; /* e.g. 1988 */
  char da_day;   /* 1..31 */
  char da_mon;   /* 1..12 */
};
struct time {
  unsigned char ti_min, ti_hour, ti_hund, ti_sec;
};
/* Today's date and the time of day (QORN_DATE and QORN_TIME set the PC's clock). A null
   record is ignored. getdate is linked as qorn_getdate: see the end of this header. */
QORN_DOS_API void qorn_getdate(struct date* d);
QORN_DOS_API void QORN_DOS_NAME(gettime)(struct time* t) QORN_DOS_LINK(gettime);
/* Waits the milliseconds, the screen kept up to date. */
QORN_DOS_API void QORN_DOS_NAME(delay)(unsigned milliseconds) QORN_DOS_LINK(delay);

/* --- Directory entries and the disk transfer area --- */
#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20

/* Where the last directory search wrote (findfirst sets it). */
QORN_DOS_API char* QORN_DOS_NAME(getdta)(void) QORN_DOS_LINK(getdta);
QORN_DOS_API void QORN_DOS_NAME(setdta)(char* dta) QORN_DOS_LINK(setdta);

/* A drive's allocation information: drive 0 the current one, 1 A .. 26 Z. An invalid
   drive gives fi_sclus 0xFF. A null dtable is ignored. */
struct fatinfo {
  unsigned char fi_sclus; /* sectors per cluster */
  unsigned char fi_fatid; /* media descriptor byte */
  unsigned short fi_nclus;
  unsigned short fi_bysec;
};
QORN_DOS_API void QORN_DOS_NAME(getfat)(unsigned char drive, struct fatinfo* dtable)
    QORN_DOS_LINK(getfat);

QORN_DOS_END

/* getdate: the DOS clock's getdate(struct date *), and the C library's getdate(const char *)
   where <time.h> declares it. In C before C11 only the DOS one is named getdate; the C
   library's is then still reached as (getdate)(text). */
#ifndef QORN_DOS_IMPLEMENTATION
#ifdef __cplusplus
inline void getdate(struct date* d) {
  qorn_getdate(d);
}
#elif defined(__USE_XOPEN_EXTENDED) && defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
#define getdate(d) _Generic((d), struct date * : qorn_getdate, default : getdate)(d)
#else
#define getdate(d) qorn_getdate(d)
#endif
#endif

/* --- Files by DOS path ---
   The C library's file calls on DOS paths of the mapped drives: qorn_dos_fopen, qorn_dos_open,
   qorn_dos_remove and their kin. A port that defines QORN_DOS_FILE_CALLS before its first
   include gets them under the C library's own names (fopen, open, remove, rename, mkdir,
   rmdir, chdir, access, stat...). */
#include "../qorn/pc/dos_file_names.h"

#endif
