/* The C library's file calls by DOS path: files on the emulated PC's drives.
 *
 * A DOS path ("D:\REPORTS\Q1.TXT", "..\DATA\LIST.DAT", "NOTES.TXT") names a file on a mapped
 * drive (see <qorn/pc/dos.h> and QORN_DRIVES); these calls find the host file behind it and
 * call the host's own function on it. The path is read as DOS reads it:
 *   - a drive letter and colon, or the current drive; '\' (or '/') between names; a path not
 *     starting with '\' starts at the drive's current directory; "." and ".." are understood;
 *   - names are code page 437, as findfirst gives them: each name is looked up exactly, then
 *     without regard to case (A-Z), as findfirst matches; a last name that no entry has is
 *     a new file, its code-page-437 characters written in UTF-8 on the host;
 *   - every name before the last must be an existing directory; a path ending in '\' names
 *     the directory itself.
 *
 * Failures return what the host call returns on failure (NULL, -1) and set errno to what a
 * DOS program checked:
 *   ENOENT  the drive letter names no mapped drive (or is no letter), the path is empty, a
 *           directory on the way does not exist or is a file, a name holds a wildcard (* ?),
 *           or the file does not exist where it must;
 *   EACCES  the path leaves its drive's root (".." at the root), the host refuses access, the
 *           file is read-only (a host file without the owner's write permission, FA_RDONLY to
 *           findfirst) and is to be written or removed, the name is a directory where a file
 *           is needed or a file where a directory is, a directory to make already exists, a
 *           directory to remove is not empty or is its drive's root or current directory, or
 *           a rename's new name exists already;
 *   EEXIST  open with O_CREAT | O_EXCL found the file (as DOS's open reported it);
 *   EXDEV   rename between two drives (DOS's "not same device");
 *   EINVAL  a null path or mode;
 *   others  as the host gives them for what DOS had no word for (EMFILE, ENOSPC, EIO, ...).
 * A path never reaches outside its drive's directory by its names; symbolic links on the
 * host are followed as the host follows them (the drive is the host tree as it stands).
 *
 * Each call is here twice: in namespace qorn::pc for C++ (dos_fopen, ...), and with C linkage
 * as qorn_dos_fopen and so on, names that no C library has, for C and for the porting headers.
 */
#ifndef QORN_PC_DOS_FILES_H
#define QORN_PC_DOS_FILES_H

#include <qorn/export.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/stat.h>

#ifdef __cplusplus
#include <string>

namespace qorn {
namespace pc {

// The host path of a DOS path, resolved as above (the last name may be new). True with it
// in `host`; false with errno set (`host` untouched).
QORN_API bool dos_host_path(const char* path, std::string& host);

// fopen by DOS path; mode as the C library's ("r", "w+", "rb", DOS's "rt" and "wt" too: a
// 't' is dropped, since host files keep their line ends as they are).
QORN_API FILE* dos_fopen(const char* path, const char* mode);
// open by DOS path. With O_CREAT, `mode` is read as DOS reads it: a new file is writable when
// the owner's write bit (S_IWRITE, S_IWUSR) is set, else read-only; it is readable always
// (0666 or 0444, less the umask).
QORN_API int dos_open(const char* path, int flags, int mode = 0);
// creat by DOS path: open(path, O_WRONLY | O_CREAT | O_TRUNC, mode), mode read as above.
QORN_API int dos_creat(const char* path, int mode);
// Removes a file (never a directory). 0, or -1 with errno set.
QORN_API int dos_remove(const char* path);
// Renames a file or directory on one drive; the new name must not exist. 0, or -1.
QORN_API int dos_rename(const char* from, const char* to);
// Makes a directory (DOS's one-argument mkdir; 0777 less the umask). 0, or -1.
QORN_API int dos_mkdir(const char* path);
// Removes an empty directory. 0, or -1.
QORN_API int dos_rmdir(const char* path);
// Makes an existing directory the current directory of its drive (the current drive stays
// as it is, as on DOS). 0, or -1 with errno set; ".." above the root is refused.
QORN_API int dos_chdir_checked(const char* path);
// access by DOS path: amode 0 (exists), 2 (write), 4 (read), 6, as DOS and the host share.
QORN_API int dos_access(const char* path, int amode);
// stat by DOS path: the host's record of the file or directory. 0, or -1.
QORN_API int dos_stat(const char* path, struct stat* st);

}  // namespace pc
}  // namespace qorn

extern "C" {
#endif

/* The same calls with C linkage. qorn_dos_host_path writes the host path and its NUL into
   host[0..size-1] and returns 0; -1 with errno set as above, or ERANGE when size is too
   small (nothing written then). qorn_dos_open takes the mode as a third argument when flags
   hold O_CREAT, as open does. qorn_dos_unlink is qorn_dos_remove. */
QORN_API int qorn_dos_host_path(const char* path, char* host, size_t size);
QORN_API FILE* qorn_dos_fopen(const char* path, const char* mode);
QORN_API int qorn_dos_open(const char* path, int flags, ...);
QORN_API int qorn_dos_creat(const char* path, int mode);
QORN_API int qorn_dos_remove(const char* path);
QORN_API int qorn_dos_unlink(const char* path);
QORN_API int qorn_dos_rename(const char* from, const char* to);
QORN_API int qorn_dos_mkdir(const char* path);
QORN_API int qorn_dos_rmdir(const char* path);
QORN_API int qorn_dos_chdir(const char* path);
QORN_API int qorn_dos_access(const char* path, int amode);
QORN_API int qorn_dos_stat(const char* path, struct stat* st);

#ifdef __cplusplus
}
#endif

#endif /* QORN_PC_DOS_FILES_H */
