// The active page as text, for tests, the headless runner and bug reports.
#pragma once

#include <string>

#include "pc/machine/machine.h"

namespace qorn::pc::detail {

// UTF-8, a line a row, trailing blanks and trailing empty rows left out.
std::string screen_as_text(const Machine& m);
// Every cell with its colours as ANSI SGR sequences, a reset at each line's end.
std::string screen_as_ansi(const Machine& m);

}  // namespace qorn::pc::detail
