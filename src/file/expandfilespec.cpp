// Expanding whatever the user typed into drive, absolute directory and name pattern.
#include <qorn/filespec.h>
#include <qorn/pc/dos.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "file/filespec_parts.h"

namespace qorn {
namespace {

// A drive's current directory; empty for a letter that names no drive. Built in a string, so
// a directory of any depth comes whole.
std::string current_directory(int drive_number) {
  char directory[4096];
  if (pc::getcurdir(drive_number, directory, sizeof directory) != 0) return "";
  return directory;
}

std::string expand(const char* spec) {
  if (!spec || !*spec) {
    char letter = static_cast<char>(pc::getdisk() + 'A');
    return std::string(1, letter) + ":\\" + current_directory(0) + "\\*.*";
  }
  detail::SpecParts parts = detail::split_filespec(spec);
  char letter = parts.drive != 0
                    ? static_cast<char>(std::toupper(static_cast<unsigned char>(parts.drive)))
                    : static_cast<char>(pc::getdisk() + 'A');
  std::string out = std::string(1, letter) + ":";
  if (parts.path.empty() || parts.path[0] != '\\')
    out += "\\" + current_directory(letter - 'A' + 1) + "\\";
  out += parts.path;
  if (isdir((out + parts.name).c_str())) {
    out += parts.name + "\\*.*";
    return out;
  }
  // The name is read once more as a path of its own, as getfilespec reads it: ".." and "."
  // become the pattern "*.*" and a colon in second place is a drive that goes. The name is
  // kept at its full length, since host names may be longer than 8.3.
  out += detail::name_pattern(detail::split_filespec(parts.name.c_str()).name);
  return out;
}

}  // namespace

char* expandfilespec(const char* spec, char* out, std::size_t size) {
  if (!out || size == 0) return out;
  std::string result = expand(spec);
  std::size_t n = std::min(result.size(), size - 1);
  std::memcpy(out, result.data(), n);
  out[n] = '\0';
  return out;
}

char* expandfilespec(const char* spec, char* out) {
  return expandfilespec(spec, out, 81);
}

}  // namespace qorn
