// The C library's file calls by DOS path: each resolves its path on the drives, then makes
// the host's call and gives its failure the errno a DOS program checked.
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <qorn/pc/dos.h>
#include <qorn/pc/dos_files.h>

#include <cerrno>

#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_file_paths.h"

namespace qorn::pc {
namespace {

using detail::FilePath;

int fail(int error) {
  errno = error;
  return -1;
}

// The host's result, its failure's errno made DOS's.
int host_result(int result) {
  if (result < 0) errno = detail::dos_errno(errno);
  return result;
}

// DOS knows one permission, read-only or not: a new file is readable always.
mode_t dos_create_mode(int mode) {
  return (mode & S_IWUSR) ? 0666 : 0444;
}

bool read_only(const std::string& host) {
  struct stat st {};
  return ::lstat(host.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && !(st.st_mode & S_IWUSR);
}

bool directory(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool dos_host_path(const char* path, std::string& host) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return false;
  host = resolved.host;
  return true;
}

FILE* dos_fopen(const char* path, const char* mode) {
  if (!mode) {
    errno = EINVAL;
    return nullptr;
  }
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return nullptr;
  std::string host_mode;
  for (const char* m = mode; *m; ++m)
    if (*m != 't') host_mode += *m;
  const bool writes = host_mode.find_first_of("wa+") != std::string::npos;
  // Read-only is DOS's own attribute: refused even where the host would let its owner write.
  // A directory is no file to DOS, where the host would open one for reading.
  if (resolved.exists && (directory(resolved.host) || (writes && read_only(resolved.host)))) {
    errno = EACCES;
    return nullptr;
  }
  FILE* file = ::fopen(resolved.host.c_str(), host_mode.c_str());
  if (!file) errno = detail::dos_errno(errno);
  return file;
}

int dos_open(const char* path, int flags, int mode) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  const bool writes = (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC);
  if (resolved.exists && writes && read_only(resolved.host)) return fail(EACCES);
  if (resolved.exists && !(flags & O_DIRECTORY) && directory(resolved.host)) return fail(EACCES);
  return host_result(::open(resolved.host.c_str(), flags, dos_create_mode(mode)));
}

int dos_creat(const char* path, int mode) {
  return dos_open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
}

int dos_remove(const char* path) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  if (!resolved.exists) return fail(ENOENT);
  // DOS removes no read-only file, and no directory (that is rmdir).
  if (read_only(resolved.host) || directory(resolved.host)) return fail(EACCES);
  return host_result(::unlink(resolved.host.c_str()));
}

int dos_rename(const char* from, const char* to) {
  FilePath old_path, new_path;
  if (!detail::resolve_file_path(from, old_path) || !detail::resolve_file_path(to, new_path))
    return -1;
  if (!old_path.exists) return fail(ENOENT);
  if (old_path.drive != new_path.drive) return fail(EXDEV);
  // DOS renames onto no existing name (the host would replace the file there).
  if (new_path.exists) return fail(EACCES);
  int result = ::renameat2(AT_FDCWD, old_path.host.c_str(), AT_FDCWD, new_path.host.c_str(),
                           RENAME_NOREPLACE);
  if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
    // A file system without the no-replace rename: the check above has to do.
    result = ::rename(old_path.host.c_str(), new_path.host.c_str());
  }
  if (result != 0 && errno == EEXIST) return fail(EACCES);
  return host_result(result);
}

int dos_mkdir(const char* path) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  if (resolved.exists) return fail(EACCES);
  int result = ::mkdir(resolved.host.c_str(), 0777);
  if (result != 0 && errno == EEXIST) return fail(EACCES);
  return host_result(result);
}

int dos_rmdir(const char* path) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  if (!resolved.exists) return fail(ENOENT);
  if (!directory(resolved.host)) return fail(ENOENT);
  const detail::DosDrive* drive = detail::mapped_drive(resolved.drive);
  // DOS keeps a drive's root and its current directory.
  if (resolved.names.empty() || (drive && drive->cwd == resolved.names)) return fail(EACCES);
  int result = ::rmdir(resolved.host.c_str());
  if (result != 0 && errno == EEXIST) return fail(EACCES);
  return host_result(result);
}

int dos_chdir_checked(const char* path) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  if (!resolved.exists || !directory(resolved.host)) return fail(ENOENT);
  detail::dos_drives().drives[static_cast<std::size_t>(resolved.drive)].cwd = resolved.names;
  return 0;
}

int dos_access(const char* path, int amode) {
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  return host_result(::access(resolved.host.c_str(), amode));
}

int dos_stat(const char* path, struct stat* st) {
  if (!st) return fail(EINVAL);
  FilePath resolved;
  if (!detail::resolve_file_path(path, resolved)) return -1;
  return host_result(::stat(resolved.host.c_str(), st));
}

}  // namespace qorn::pc
