// The parsing rules of a DOS path, shared by parsefilename and expandfilespec.
#include "file/filespec_parts.h"

#include <cstring>

namespace qorn::detail {
namespace {

// The name after the last backslash: base to a full stop or an asterisk, then at most three
// characters of extension.
std::string build_name(const std::string& text) {
  std::string name;
  std::size_t i = 0;
  bool extension = false;
  while (i < text.size()) {
    char c = text[i++];
    if (c == '.') {
      extension = true;
      break;
    }
    name += c;
    if (c == '*') {
      std::size_t dot = text.find('.', i);
      extension = dot != std::string::npos;
      i = extension ? dot + 1 : text.size();
      break;
    }
  }
  if (!extension) return name;
  name += '.';
  for (int n = 0; n < 3 && i < text.size(); ++n) {
    char c = text[i++];
    name += c;
    if (c == '*') break;
  }
  return name;
}

}  // namespace

SpecParts split_filespec(const char* spec) {
  SpecParts parts;
  if (!spec || !*spec) return parts;
  std::string text = spec;
  if (text.size() == 1) {
    if (text == "." || text == "\\")
      parts.path = text;
    else
      parts.name = text;
    return parts;
  }
  std::string rest = text;
  if (text[1] == ':') {
    parts.drive = text[0];
    rest = text.substr(2);
  }
  if (rest.empty()) return parts;
  std::size_t slash = rest.rfind('\\');
  if (slash == std::string::npos) {
    if (rest == "." || rest == "..")
      parts.path = rest + "\\";
    else
      parts.name = rest;
    return parts;
  }
  parts.path = rest.substr(0, slash + 1);
  parts.name = build_name(rest.substr(slash + 1));
  return parts;
}

std::string name_pattern(const std::string& name) {
  std::string pattern = name.empty() ? "*.*" : name;
  std::size_t n = pattern.size();
  if (pattern == "*" || (pattern[n - 1] == '*' && n >= 2 && pattern[n - 2] != '.')) pattern += ".*";
  return pattern;
}

}  // namespace qorn::detail
