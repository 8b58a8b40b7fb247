// Splitting a DOS path into drive, directory and name.
#include <qorn/filespec.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "file/filespec_parts.h"

namespace qorn {
namespace {

// Copies text into a field of `size` bytes, cut to size - 1 characters.
void copy_cut(char* field, std::size_t size, const std::string& text) {
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(field, text.data(), n);
  field[n] = '\0';
}

}  // namespace

fileparts* parsefilename(const char* spec) {
  auto* parts = static_cast<fileparts*>(std::calloc(1, sizeof(fileparts)));
  if (!parts) return nullptr;
  detail::SpecParts split = detail::split_filespec(spec);
  parts->drive = split.drive;
  copy_cut(parts->path, sizeof parts->path, split.path);
  copy_cut(parts->name, sizeof parts->name, split.name);
  return parts;
}

}  // namespace qorn
