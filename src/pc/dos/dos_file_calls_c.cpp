// The file calls by DOS path with C linkage, under names no C library has.
#include <fcntl.h>

#include <qorn/pc/dos_files.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>

using namespace qorn::pc;

extern "C" {

int qorn_dos_host_path(const char* path, char* host, size_t size) {
  std::string resolved;
  if (!dos_host_path(path, resolved)) return -1;
  // A null buffer, or a path that does not fit with its terminator, gives ERANGE. A failed
  // resolution keeps the errno it set.
  if (!host || resolved.size() >= size) {
    errno = ERANGE;
    return -1;
  }
  // Copies the terminator as well.
  std::memcpy(host, resolved.c_str(), resolved.size() + 1);
  return 0;
}

FILE* qorn_dos_fopen(const char* path, const char* mode) {
  return dos_fopen(path, mode);
}

int qorn_dos_open(const char* path, int flags, ...) {
  int mode = 0;
  // The mode argument is read only when O_CREAT or O_TMPFILE asks for one; otherwise it stays 0
  // and no variadic argument is taken.
  if (flags & (O_CREAT | O_TMPFILE)) {
    va_list args;
    va_start(args, flags);
    mode = va_arg(args, int);
    va_end(args);
  }
  return dos_open(path, flags, mode);
}

int qorn_dos_creat(const char* path, int mode) {
  return dos_creat(path, mode);
}

int qorn_dos_remove(const char* path) {
  return dos_remove(path);
}

// Both remove and unlink go to dos_remove, so neither deletes a directory.
int qorn_dos_unlink(const char* path) {
  return dos_remove(path);
}

int qorn_dos_rename(const char* from, const char* to) {
  return dos_rename(from, to);
}

int qorn_dos_mkdir(const char* path) {
  return dos_mkdir(path);
}

int qorn_dos_rmdir(const char* path) {
  return dos_rmdir(path);
}

// Uses the checked variant: strict resolution, and ENOENT for a missing or non-directory target.
int qorn_dos_chdir(const char* path) {
  return dos_chdir_checked(path);
}

int qorn_dos_access(const char* path, int amode) {
  return dos_access(path, amode);
}

int qorn_dos_stat(const char* path, struct stat* st) {
  return dos_stat(path, st);
}

}  // extern "C"
