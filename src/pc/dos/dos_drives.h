// The emulated DOS drive table: which host directory each drive letter stands for, and the
// translation of DOS paths into host paths. Only src/pc/ sees this.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qorn::pc::detail {

struct DosDrive {
  bool mapped = false;
  std::string root;              // host directory, absolute, no trailing slash ("" for "/")
  std::vector<std::string> cwd;  // current directory: host names below the root
  std::uint8_t media = 0xF8;
};

struct DosDrives {
  bool loaded = false;
  std::array<DosDrive, 26> drives;
  int current = 2;  // C:
};

// The drive table as it stands, read or not (held by the PC's owner, pc.cpp).
DosDrives& drive_table();
// The drive table, read from QORN_DRIVES on first use.
DosDrives& dos_drives();
// The drive for a number counting A as 0; nullptr when the letter names no drive.
DosDrive* mapped_drive(int index);

// A DOS path resolved on its drive: the host names below the drive's root, each one found on
// the host (exactly or without regard to case), and the host path they make.
struct ResolvedPath {
  int drive = 0;                   // A = 0
  std::vector<std::string> names;  // below the root
  std::string host;                // root + "/" + names
};

// The drive letter of a DOS path, if it has one, and the rest after the colon.
int path_drive(const char* path, const char** rest);
// Resolves every name of a DOS path (no wildcards); nothing when the drive is not mapped or a
// name is not found.
std::optional<ResolvedPath> resolve_dos_path(const char* path);
// Finds `name` in the host directory `dir`: exactly, or else without regard to case.
std::optional<std::string> find_host_name(const std::string& dir, const std::string& name);
// The host path of a drive's root joined with names.
std::string host_path(const DosDrive& drive, const std::vector<std::string>& names);

}  // namespace qorn::pc::detail
