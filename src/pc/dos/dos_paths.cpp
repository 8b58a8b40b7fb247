// From DOS paths to host paths: drive letters, current directories, "." and "..", and the
// look-up of each name exactly or else without regard to case.
#include <dirent.h>
#include <sys/stat.h>

#include <cctype>

#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_names.h"

namespace qorn::pc::detail {
namespace {

// Only ASCII letters are folded; bytes 128 and up must match exactly, so a code-page-437 letter
// matches only itself.
bool same_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x < 128) x = static_cast<unsigned char>(std::tolower(x));
    if (y < 128) y = static_cast<unsigned char>(std::tolower(y));
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// Gives the drive index (A is 0), e.g. "c:x" gives 2 with rest "x"; a non-ASCII letter before the
// colon gives -1; with no colon, the current drive.
int path_drive(const char* path, const char** rest) {
  // path[1] is read only once path[0] is known not to end the string.
  if (path[0] != '\0' && path[1] == ':') {
    *rest = path + 2;
    unsigned char letter = static_cast<unsigned char>(path[0]);
    return std::isalpha(letter) && letter < 128 ? std::toupper(letter) - 'A' : -1;
  }
  *rest = path;
  return dos_drives().current;
}

// Tries the name as given, then its UTF-8 host form, then scans the directory for an entry whose
// DOS form matches without regard to case.
std::optional<std::string> find_host_name(const std::string& dir, const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  struct stat st {};
  // Keeps the root from being joined as "//name".
  std::string base = dir == "/" ? "" : dir;
  if (::lstat((base + "/" + name).c_str(), &st) == 0) return name;
  std::string host = dos_to_host_name(name);
  if (host != name && ::lstat((base + "/" + host).c_str(), &st) == 0) return host;
  DIR* d = ::opendir(dir.c_str());
  if (!d) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(d)) {
    std::string candidate = e->d_name;
    // The smallest of several matches, so that the answer does not hang on directory order.
    if (same_ignoring_case(host_to_dos_name(candidate), name) && (!found || candidate < *found))
      found = candidate;
  }
  ::closedir(d);
  return found;
}

std::optional<ResolvedPath> resolve_dos_path(const char* path) {
  if (!path) return std::nullopt;
  const char* rest = nullptr;
  int index = path_drive(path, &rest);
  const DosDrive* drive = mapped_drive(index);
  if (!drive) return std::nullopt;
  ResolvedPath r;
  r.drive = index;
  // A path without a leading separator starts from the drive's current directory.
  if (*rest != '\\' && *rest != '/') r.names = drive->cwd;
  std::string text = rest;
  std::size_t start = 0;
  // The <= lets the name after the last separator be taken: "A\\B" gives "A", then "B"; a trailing
  // separator yields an empty name, which is skipped.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\\/", start);
    if (end == std::string::npos) end = text.size();
    std::string name = text.substr(start, end - start);
    start = end + 1;
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      // ".." at the root stays at the root.
      if (!r.names.empty()) r.names.pop_back();
      continue;
    }
    std::optional<std::string> found = find_host_name(host_path(*drive, r.names), name);
    // One missing name fails the whole path.
    if (!found) return std::nullopt;
    r.names.push_back(*found);
  }
  r.host = host_path(*drive, r.names);
  return r;
}

}  // namespace qorn::pc::detail
