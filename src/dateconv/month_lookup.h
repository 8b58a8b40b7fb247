// Finding a month by its word, without regard to case.
#pragma once

#include <cstddef>

namespace qorn::dateconv {

// The month (0 = January) whose three-letter abbreviation, or with full_names its full
// name, equals the `length` characters at word, ignoring case as stricmp does; -1 when
// none does.
int find_month(const char* word, std::size_t length, bool full_names);

}  // namespace qorn::dateconv
