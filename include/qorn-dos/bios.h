/* The BIOS keyboard call of the DOS compilers, on QORN's emulated PC. */
#ifndef QORN_DOS_BIOS_H
#define QORN_DOS_BIOS_H

#include "qorn_dos_base.h"

QORN_DOS_BEGIN

/* 0: waits for a key and takes it (scan code high byte, character low byte);
   1: the waiting key's word without taking it, 0 when none waits;
   2: the shift flags byte. Any other command returns 0. */
QORN_DOS_API int QORN_DOS_NAME(bioskey)(int cmd) QORN_DOS_LINK(bioskey);

QORN_DOS_END

#endif
