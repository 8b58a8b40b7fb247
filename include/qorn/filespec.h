// DOS paths (drive, colon, directory, name): taking them apart, reducing them to a
// name pattern, asking whether a path is a directory and expanding them to a full path
// with drive and directory, over the emulated PC's DOS drives.
#pragma once

#include <qorn/export.h>

#include <cstddef>
#include <cstdint>

namespace qorn {

// A path taken apart: one zero-filled block from calloc, released with free.
struct fileparts {
  char drive;     // the character before the colon as typed, 0 when there is none
  char path[81];  // the directory part with its last backslash; empty when none
  char name[13];  // base name, and a full stop and an extension when there was one
};

// Splits spec (unchanged) into drive, path and name. With a backslash the name is built from
// what follows the last one: the base up to a full stop or an asterisk (the asterisk kept, and
// anything after it up to the next full stop skipped), then a full stop and at most three
// characters of extension (an asterisk ends it). Without a backslash, "." and ".." are paths
// (".\", "..\") and anything else is the name whole. A lone "." or "\" is the path.
// A path part longer than 80 characters or a name longer than 12 is cut to its field. A null
// spec gives the empty record. Returns null only when memory runs out.
QORN_API fileparts* parsefilename(const char* spec);

// Replaces spec in place by its name pattern: the parsed name, "*.*" when empty, with ".*"
// appended to "*" or to a name ending in an asterisk not preceded by a full stop. The pattern
// has at most 14 characters, so a buffer of 15 bytes always holds it. A null spec is returned.
QORN_API char* getfilespec(char* spec);

// 1 when path names an existing directory; 0 for a path with a wildcard, one that does not
// exist or names a file, or null. One trailing backslash is ignored. The disk transfer area is
// left as it was.
QORN_API std::uint8_t isdir(const char* path);

// Writes into out the full path of spec (unchanged): the drive letter upper-cased
// (the current drive when none is given), a colon, the absolute directory (the drive's current
// directory before a relative path; empty for a letter that names no drive) and the name
// pattern; a spec that names a directory gets "\*.*" after it. An empty or null spec gives the
// current drive's current directory with "*.*". At the root of a drive the result holds two
// backslashes in a row, as DOS programs of the time showed it. Writes at most size - 1
// characters and the NUL (a longer result is cut); a null out or a zero size writes nothing.
// The two-argument form writes at most 80 characters and the NUL. Returns out.
QORN_API char* expandfilespec(const char* spec, char* out, std::size_t size);
QORN_API char* expandfilespec(const char* spec, char* out);

}  // namespace qorn
