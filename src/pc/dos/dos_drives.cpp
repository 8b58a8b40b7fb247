// The emulated DOS drive table: QORN_DRIVES, the current drive and current directories.
#include "pc/dos/dos_drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <qorn/pc/dos.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/dos/dos_names.h"

namespace qorn::pc {
namespace detail {
namespace {

DosDrives drives_state;

constexpr std::uint8_t fixed_disk = 0xF8;

std::string trim(const std::string& s) {
  std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The host's working directory split into names; empty when it cannot be read.
std::vector<std::string> split_host_path(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string name = path.substr(start, slash - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = slash + 1;
  }
  return names;
}

std::string working_directory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return "";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string join(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& n : names) path += "/" + n;
  return path;
}

// The current directory a drive starts at: the working directory when inside the root.
std::vector<std::string> starting_directory(const std::string& root) {
  std::vector<std::string> cwd = split_host_path(working_directory());
  std::vector<std::string> base = split_host_path(root);
  if (cwd.size() < base.size() || !std::equal(base.begin(), base.end(), cwd.begin())) return {};
  return {cwd.begin() + static_cast<long>(base.size()), cwd.end()};
}

bool parse_media(const std::string& text, std::uint8_t& media) {
  if (text.size() != 2 || !std::isxdigit(static_cast<unsigned char>(text[0])) ||
      !std::isxdigit(static_cast<unsigned char>(text[1])))
    return false;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  if (value < 0xF0) return false;
  media = static_cast<std::uint8_t>(value);
  return true;
}

// One entry of QORN_DRIVES; an empty string, or the reason it cannot be used.
std::string parse_entry(const std::string& entry, DosDrives& table) {
  std::size_t eq = entry.find('=');
  if (eq == std::string::npos) return "expected LETTER=DIRECTORY";
  std::string letter = trim(entry.substr(0, eq));
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
    return "the drive must be one letter A to Z";
  std::string dir = trim(entry.substr(eq + 1));
  std::uint8_t media = fixed_disk;
  std::size_t colon = dir.rfind(':');
  if (colon != std::string::npos) {
    if (!parse_media(dir.substr(colon + 1), media))
      return "the media byte after ':' must be two hex digits F0 to FF";
    dir = dir.substr(0, colon);
  }
  if (dir.empty()) return "no directory";
  if (dir == "~" || dir.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "'~' used but HOME is not set";
    dir = home + dir.substr(1);
  }
  if (dir[0] != '/') dir = working_directory() + "/" + dir;
  DosDrive& drive = table.drives[static_cast<std::size_t>(std::toupper(letter[0]) - 'A')];
  drive.mapped = true;
  drive.root = join(split_host_path(dir));
  drive.cwd = starting_directory(drive.root);
  drive.media = media;
  return "";
}

int load_table(DosDrives& table, const char* spec) {
  table = DosDrives{};
  table.loaded = true;
  DosDrive& c = table.drives[2];
  c.mapped = true;
  c.root = "";
  c.cwd = starting_directory("");
  c.media = fixed_disk;
  if (!spec) return 0;
  int bad = 0;
  std::string all = spec;
  std::size_t start = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(';', start);
    if (end == std::string::npos) end = all.size();
    std::string entry = trim(all.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    std::string error = parse_entry(entry, table);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: QORN_DRIVES: entry '%s' skipped: %s\n",
                   program_invocation_short_name, entry.c_str(), error.c_str());
      ++bad;
    }
  }
  return bad;
}

}  // namespace

DosDrives& dos_drives() {
  if (!drives_state.loaded) load_table(drives_state, std::getenv("QORN_DRIVES"));
  return drives_state;
}

namespace {
// Read before main: a bad entry is named on standard error while that is still the plain
// terminal, not in the middle of a program's screen.
[[maybe_unused]] const bool table_read_at_start = (dos_drives(), true);
}  // namespace

DosDrive* mapped_drive(int index) {
  if (index < 0 || index >= 26) return nullptr;
  DosDrive& d = dos_drives().drives[static_cast<std::size_t>(index)];
  return d.mapped ? &d : nullptr;
}

std::string host_path(const DosDrive& drive, const std::vector<std::string>& names) {
  std::string path = drive.root + join(names);
  return path.empty() ? "/" : path;
}

}  // namespace detail

int set_drive_table(const char* spec) {
  return detail::load_table(detail::drives_state, spec ? spec : std::getenv("QORN_DRIVES"));
}

int getdisk() {
  return detail::dos_drives().current;
}

int setdisk(int drive) {
  if (detail::mapped_drive(drive)) detail::dos_drives().current = drive;
  return 26;
}

int getcurdir(int drive, char* directory, std::size_t size) {
  if (!directory || size == 0) return -1;
  directory[0] = '\0';
  int index = drive == 0 ? getdisk() : drive - 1;
  const detail::DosDrive* d = detail::mapped_drive(index);
  if (!d) return -1;
  std::string text;
  for (const std::string& name : d->cwd)
    text += (text.empty() ? "" : "\\") + detail::host_to_dos_name(name);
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
  if (::stat(resolved->host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return -1;
  detail::dos_drives().drives[static_cast<std::size_t>(resolved->drive)].cwd = resolved->names;
  return 0;
}

}  // namespace qorn::pc
