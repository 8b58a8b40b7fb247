// The DOS calls of the current drive and the current directories: getdisk, setdisk,
// getcurdir, chdir.
#include <sys/stat.h>

#include <qorn/pc/dos.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_names.h"

namespace qorn::pc {

int getdisk() {
  return detail::dos_drives().current;
}

// Returns 26, the count of drive letters, whatever happens. A drive that mapped_drive rejects,
// being outside 0..25 or unmapped, leaves the current drive as it was.
int setdisk(int drive) {
  if (detail::mapped_drive(drive)) detail::dos_drives().current = drive;
  return 26;
}

int getcurdir(int drive, char* directory, std::size_t size) {
  if (!directory || size == 0) return -1;
  directory[0] = '\0';
  // Drive 0 means the current drive; otherwise 1 stands for A, so drive 3 becomes index 2 (C:).
  int index = drive == 0 ? getdisk() : drive - 1;
  const detail::DosDrive* d = detail::mapped_drive(index);
  if (!d) return -1;
  std::string text;
  // Names are joined by backslashes with no leading one: cwd {"GAMES","DOOM"} gives "GAMES\DOOM",
  // and the root gives "".
  for (const std::string& name : d->cwd)
    text += (text.empty() ? "" : "\\") + detail::host_to_dos_name(name);
  // Cut to size - 1 so the terminator always fits.
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(directory, text.data(), n);
  directory[n] = '\0';
  return 0;
}

int getcurdir(int drive, char* directory) {
  return getcurdir(drive, directory, 65);
}

int dos_chdir(const char* path) {
  if (!path || !*path) return -1;
  std::optional<detail::ResolvedPath> resolved = detail::resolve_dos_path(path);
  if (!resolved) return -1;
  struct stat st {};
  // Only an existing host directory becomes the new current directory; otherwise nothing changes.
  if (::stat(resolved->host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  // Sets the current directory of the path's drive; the current drive stays the same.
  detail::dos_drives().drives[static_cast<std::size_t>(resolved->drive)].cwd = resolved->names;
  return 0;
}

}  // namespace qorn::pc
