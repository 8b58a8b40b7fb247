// DOS wildcard matching of one directory entry's name.
#pragma once

#include <string>

namespace qorn::pc::detail {

bool has_wildcards(const std::string& pattern);
// The pattern and the name each split at their last full stop into base and extension (no full
// stop: an empty extension; "." and ".." are bases); '*' matches the rest of its part, '?' one
// character or none at the part's end, other characters themselves without regard to case.
bool dos_name_matches(const std::string& pattern, const std::string& name);

}  // namespace qorn::pc::detail
