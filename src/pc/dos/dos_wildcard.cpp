// DOS wildcards over names of any length: base and extension matched apart.
#include "pc/dos/dos_wildcard.h"

#include <cctype>

namespace qorn::pc::detail {
namespace {

int fold(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u < 128 ? std::tolower(u) : u;
}

// As DOS pads each part with blanks: '*' stands for '?' to the end, and '?' also matches the
// padding after the name's last character.
bool part_matches(const std::string& pattern, const std::string& part) {
  std::size_t at = 0;
  for (char p : pattern) {
    if (p == '*') return true;
    if (p == '?') {
      if (at < part.size()) ++at;
      continue;
    }
    if (at >= part.size() || fold(p) != fold(part[at])) return false;
    ++at;
  }
  return at == part.size();
}

void split(const std::string& name, std::string& base, std::string& ext) {
  std::size_t dot = name.rfind('.');
  if (name == "." || name == ".." || dot == std::string::npos) {
    base = name;
    ext.clear();
  } else {
    base = name.substr(0, dot);
    ext = name.substr(dot + 1);
  }
}

}  // namespace

bool has_wildcards(const std::string& pattern) {
  return pattern.find_first_of("*?") != std::string::npos;
}

bool dos_name_matches(const std::string& pattern, const std::string& name) {
  std::string pattern_base, pattern_ext, base, ext;
  split(pattern, pattern_base, pattern_ext);
  split(name, base, ext);
  return part_matches(pattern_base, base) && part_matches(pattern_ext, ext);
}

}  // namespace qorn::pc::detail
