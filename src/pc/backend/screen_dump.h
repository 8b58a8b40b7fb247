// A picture as text for a reader rather than a terminal: the headless runner's final screen,
// the tests' screen dumps and bug reports.
#pragma once

#include <string>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

// UTF-8, a line a row, trailing blanks and trailing empty rows left out; empty for an image
// without cells.
std::string image_as_text(const ScreenImage& image);
// Every cell with its colours as ANSI SGR sequences, a reset at each line's end.
std::string image_as_ansi(const ScreenImage& image);

}  // namespace qorn::pc::detail
