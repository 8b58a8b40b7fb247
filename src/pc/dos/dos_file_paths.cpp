// DOS paths of the file calls resolved strictly to host paths, and DOS's errno for host failures.
#include "pc/dos/dos_file_paths.h"

#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_names.h"

namespace qorn::pc::detail {
namespace {

// The names of a DOS path after its drive; empty ones (doubled or trailing separators) left out.
std::vector<std::string> split_dos_names(const char* text) {
  std::vector<std::string> names;
  std::string name;
  for (const char* p = text;; ++p) {
    if (*p == '\\' || *p == '/' || *p == '\0') {
      if (!name.empty()) names.push_back(name);
      name.clear();
      if (*p == '\0') break;
    } else {
      name += *p;
    }
  }
  return names;
}

bool is_directory(const std::string& host) {
  struct stat st {};
  return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool fail(int error) {
  errno = error;
  return false;
}

}  // namespace

bool resolve_file_path(const char* path, FilePath& out) {
  if (!path) return fail(EINVAL);
  if (!*path) return fail(ENOENT);
  const char* rest = nullptr;
  int index = path_drive(path, &rest);
  const DosDrive* drive = mapped_drive(index);
  if (!drive) return fail(ENOENT);
  FilePath r;
  r.drive = index;
  r.exists = true;
  if (*rest != '\\' && *rest != '/') r.names = drive->cwd;
  std::vector<std::string> parts = split_dos_names(rest);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& name = parts[i];
    const bool last = i + 1 == parts.size();
    if (name == ".") continue;
    if (name == "..") {
      // The root has no parent: the path would leave the drive.
      if (r.names.empty()) return fail(EACCES);
      r.names.pop_back();
      continue;
    }
    if (name.find_first_of("*?") != std::string::npos) return fail(ENOENT);
    std::optional<std::string> found = find_host_name(host_path(*drive, r.names), name);
    if (!found) {
      if (!last) return fail(ENOENT);
      r.names.push_back(dos_to_host_name(name));
      r.exists = false;
      break;
    }
    r.names.push_back(*found);
    if (!last && !is_directory(host_path(*drive, r.names))) return fail(ENOENT);
  }
  r.host = host_path(*drive, r.names);
  out = std::move(r);
  return true;
}

int dos_errno(int host_errno) {
  switch (host_errno) {
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return ENOENT;
    case EPERM:
    case EROFS:
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
      return EACCES;
    default:
      return host_errno;
  }
}

}  // namespace qorn::pc::detail
