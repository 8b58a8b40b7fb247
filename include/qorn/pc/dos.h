// DOS services of the emulated PC: the clock, the drives and the directory search.
#pragma once

#include <qorn/export.h>

#include <cstddef>
#include <cstdint>

namespace qorn::pc {

// The DOS date record that getdate fills.
struct date {
  std::int16_t da_year;  // full year, e.g. 1988
  char da_day;           // 1..31
  char da_mon;           // 1..12
};

// The DOS time record that gettime fills.
struct time {
  std::uint8_t ti_min;
  std::uint8_t ti_hour;
  std::uint8_t ti_hund;  // hundredths of a second
  std::uint8_t ti_sec;
};

// Today's date and the time of day: the host's local clock, or as QORN_DATE and QORN_TIME
// set it (below).
QORN_API void getdate(date* d);
QORN_API void gettime(time* t);

// Setting the PC's clock from the environment, as DOS's DATE and TIME commands set it:
// QORN_DATE=YYYY-MM-DD sets the date, QORN_TIME=HH:MM[:SS[.hh]] the time of day (24-hour),
// either or both, when the clock is first read. The clock then runs on from there at the
// host's pace; what is not set keeps the host's value. The host's own clock is never
// changed. A value that is not a date from 1980-01-01 to 2099-12-31 (DOS's range) or not a
// time of day ends the program at that first reading with a message on standard error and
// status 1.
inline constexpr const char* kClockDateVariable = "QORN_DATE";
inline constexpr const char* kClockTimeVariable = "QORN_TIME";

// Reads a QORN_DATE value: "YYYY-MM-DD" (one or two digits for month and day), an existing
// day from 1980-01-01 to 2099-12-31. True with the three fields set; false (fields untouched)
// for anything else, a null text included.
QORN_API bool parse_clock_date(const char* text, int* year, int* month, int* day);
// Reads a QORN_TIME value: "H:MM", "H:MM:SS" or "H:MM:SS.hh", hours 0 to 23 (one or two
// digits), minutes and seconds 0 to 59 (two digits), hundredths 0 to 99 (one or two digits).
// True with the four fields set (0 where not given); false (untouched) otherwise.
QORN_API bool parse_clock_time(const char* text, int* hour, int* minute, int* second,
                               int* hundredths);

// --- Drives and files ---
//
// Each drive letter maps to a host directory. By default C: is the host's root ("/"). The
// environment variable QORN_DRIVES maps more drives (or C: elsewhere): entries separated by
// ';', each a letter, '=', a host directory and optionally ':' and the drive's media byte in
// two hex digits F0 to FF (F8, a fixed disk, when none is given), e.g.
//   QORN_DRIVES='A=~/floppy:F0;D=/srv/data'
// A leading '~/' stands for $HOME; a relative directory is taken from the working directory.
// In a directory, "\;" stands for ';', "\:" for ':' and "\\" for '\'.
// An entry that cannot be read (no letter, no '=', no directory, a bad media byte or more than
// one, a file or device instead of a directory, a letter an earlier entry mapped: the first
// counts) is named on standard error and skipped. A directory that does not exist (or no longer
// does) is kept: its drive then answers as a drive without a medium (no files, invalid to getfat).
// The current drive is C:. A drive's current directory starts at the working directory when
// that lies inside the drive's directory, else at the drive's root.
//
// DOS paths use '\' (and, as DOS allows, '/') between names; "." and ".." are understood and
// never lead above a drive's root. Each name is looked up exactly first, then without regard to
// case (A-Z only). Host names are used as they stand, however long, with no 8.3 aliases. On the
// DOS side they are code page 437: a UTF-8 host name whose every character the code page has
// is shown (and typed) in it; any other name (not UTF-8, or with a character the code page
// lacks) is shown and found byte for byte.

// Drive numbers: getdisk, setdisk and the drive-letter arithmetic count A as 0; getcurdir,
// getfat and disktype count A as 1 and use 0 for the current drive.

QORN_API int getdisk();  // the current drive, 0 for A
// Makes `drive` (0 for A) current when it is mapped; returns the number of drive letters (26).
QORN_API int setdisk(int drive);
// The current directory of a drive (0 current, 1 A...) without drive letter or leading
// backslash, empty at the root. Writes at most size - 1 characters and the NUL (a longer
// directory is cut); the two-argument form at most 64 and the NUL, as DOS does. Returns 0, or -1
// with an empty directory for a letter that names no drive. A null directory or a zero size
// writes nothing.
QORN_API int getcurdir(int drive, char* directory, std::size_t size);
QORN_API int getcurdir(int drive, char* directory);
// Changes the current directory of the path's drive (the current drive when it names none) to
// an existing directory. Returns 0, or -1 with nothing changed.
QORN_API int dos_chdir(const char* path);

// Attribute bits of directory entries. Host directories are FA_DIREC, host files without the
// owner's write permission FA_RDONLY, other files FA_ARCH; there are no volume labels.
inline constexpr int FA_RDONLY = 0x01;
inline constexpr int FA_HIDDEN = 0x02;
inline constexpr int FA_SYSTEM = 0x04;
inline constexpr int FA_LABEL = 0x08;
inline constexpr int FA_DIREC = 0x10;
inline constexpr int FA_ARCH = 0x20;

// The record that findfirst and findnext fill. ff_name holds the host name as it stands, up to
// 255 bytes. ff_reserved keeps the search's place for findnext.
struct ffblk {
  char ff_reserved[21];
  char ff_attrib;
  std::uint16_t ff_ftime;  // DOS packed time: hour << 11 | minute << 5 | second / 2
  std::uint16_t ff_fdate;  // DOS packed date: (year - 1980) << 9 | month << 5 | day
  std::int32_t ff_fsize;   // bytes, at most 7FFFFFFFh
  char ff_name[256];
};

// The first entry that matches path and attrib, in name order. The last name of path may hold
// the wildcards * and ?, which apply to the name's base and extension apart (split at the last
// full stop; a pattern without one has an empty extension, so "*" finds only names without an
// extension and "*.*" every name); matching ignores case. Entries with the hidden, system or
// directory bit are found only when attrib holds that bit; attrib 08h alone finds the volume
// label (never here). Sets the disk transfer area to ffblk, as DOS does. Returns 0, or -1 when
// nothing matches or the directory cannot be read (a null path or ffblk, a drive that names no
// drive, a directory that is gone or unreadable).
QORN_API int findfirst(const char* path, ffblk* ffblk, int attrib);
// The next entry of the search that findfirst began in ffblk; 0, or -1 at the end.
QORN_API int findnext(ffblk* ffblk);
// The disk transfer area: where the last search wrote. getdta returns it, setdta sets it.
QORN_API char* getdta();
QORN_API void setdta(char* dta);

// A drive's allocation information (interrupt 21h, function 1Ch).
struct fatinfo {
  std::uint8_t fi_sclus;   // sectors per cluster; 0xFF when the drive is invalid
  std::uint8_t fi_fatid;   // media descriptor byte
  std::uint16_t fi_nclus;  // clusters (at most FFFFh)
  std::uint16_t fi_bysec;  // bytes per sector
};
// For drive 0 (current), 1 (A)..26 (Z). A letter that names no drive, or whose directory no
// longer exists, gives fi_sclus 0xFF and zero elsewhere. A null dtable is ignored.
QORN_API void getfat(std::uint8_t drive, fatinfo* dtable);

// Replaces the drive table by the default one with the mappings of spec, written as
// QORN_DRIVES is (nullptr: read QORN_DRIVES again); the current drive becomes C: and each
// current directory starts afresh. Bad entries are named on standard error and skipped; returns
// how many there were.
QORN_API int set_drive_table(const char* spec);

}  // namespace qorn::pc
