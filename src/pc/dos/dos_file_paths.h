// DOS paths of the file calls resolved to host paths, strictly: a path that leaves its
// drive's root is refused, where the directory search keeps ".." at the root.
#pragma once

#include <string>
#include <vector>

namespace qorn::pc::detail {

struct FilePath {
  int drive = 0;                   // A = 0
  std::vector<std::string> names;  // host names below the drive's root; empty for the root
  std::string host;                // the host path
  bool exists = false;             // the last name was found (false: a new name)
};

// Resolves `path` for a file call: every name before the last an existing directory, the last
// found exactly or without regard to case, or else taken as a new name (code page 437 to
// UTF-8). True with `out` set; false with errno ENOENT or EACCES as <qorn/pc/dos_files.h>
// says (EINVAL for a null path).
bool resolve_file_path(const char* path, FilePath& out);

// The errno a DOS program expects for a host failure: "path not found" kinds become ENOENT,
// refusals EACCES; the rest stays.
int dos_errno(int host_errno);

}  // namespace qorn::pc::detail
