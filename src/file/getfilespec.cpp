// Reducing a DOS path to its name pattern.
#include <qorn/filespec.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "file/filespec_parts.h"

namespace qorn {

char* getfilespec(char* spec) {
  if (!spec) return spec;
  fileparts* parts = parsefilename(spec);
  std::string pattern = detail::name_pattern(parts ? parts->name : "");
  std::free(parts);
  std::memcpy(spec, pattern.c_str(), pattern.size() + 1);
  return spec;
}

}  // namespace qorn
