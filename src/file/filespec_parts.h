// Taking a DOS path apart without the record's field limits, for the functions
// that build longer texts from it.
#pragma once

#include <string>

namespace qorn::detail {

struct SpecParts {
  char drive = 0;
  std::string path;
  std::string name;
};

SpecParts split_filespec(const char* spec);
// The name turned into a search pattern ("*.*" for none, ".*" after a bare trailing '*').
std::string name_pattern(const std::string& name);

}  // namespace qorn::detail
