/* DOS directories on QORN's emulated PC: drives, current directories and the directory
   search. */
#ifndef QORN_DOS_DIR_H
#define QORN_DOS_DIR_H

#include "dos.h"
#include "qorn_dos_base.h"

#include <stddef.h>

/* The longest DOS path and its parts, with their NULs. */
#define MAXPATH 80
#define MAXDRIVE 3
#define MAXDIR 66
#define MAXFILE 9
#define MAXEXT 5

QORN_DOS_BEGIN

/* The record that findfirst and findnext fill. ff_name holds the host name as it stands
   (up to 255 bytes, code page 437 where it can). ff_reserved keeps the search's place. */
struct ffblk {
  char ff_reserved[21];
  char ff_attrib;
  unsigned short ff_ftime; /* hour << 11 | minute << 5 | second / 2 */
  unsigned short ff_fdate; /* (year - 1980) << 9 | month << 5 | day */
  long ff_fsize;           /* bytes, at most 7FFFFFFFh */
  char ff_name[256];
};

/* The first entry matching path (wildcards * and ? in its last name) and attrib, in name
   order; sets the disk transfer area to ffblk. 0, or -1 when nothing matches or the
   directory cannot be read. */
QORN_DOS_API int QORN_DOS_NAME(findfirst)(const char* path, struct ffblk* ffblk, int attrib)
    QORN_DOS_LINK(findfirst);
/* The next entry of the search begun in ffblk: 0, or -1 at the end. */
QORN_DOS_API int QORN_DOS_NAME(findnext)(struct ffblk* ffblk) QORN_DOS_LINK(findnext);

/* The current drive, 0 for A. */
QORN_DOS_API int QORN_DOS_NAME(getdisk)(void) QORN_DOS_LINK(getdisk);
/* Makes drive (0 for A) current when it is mapped; returns the number of drive letters. */
QORN_DOS_API int QORN_DOS_NAME(setdisk)(int drive) QORN_DOS_LINK(setdisk);
/* The current directory of drive (0 current, 1 A...) without drive or leading backslash:
   at most 64 characters and the NUL, as DOS gives it, so directory needs 65 bytes;
   getcurdir_sized writes at most size - 1 characters and the NUL. 0, or -1 with an empty
   directory for a letter that names no drive. A null directory or size 0 writes nothing. */
QORN_DOS_API int QORN_DOS_NAME(getcurdir)(int drive, char* directory) QORN_DOS_LINK(getcurdir);
QORN_DOS_API int QORN_DOS_NAME(getcurdir_sized)(int drive, char* directory, size_t size)
    QORN_DOS_LINK(getcurdir_sized);

QORN_DOS_END

#endif
