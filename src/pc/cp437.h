// Code page 437 glyphs as UTF-8.
#pragma once

#include <cstdint>

namespace qorn::pc::detail {

// The UTF-8 text of the glyph the PC shows for this byte (byte 0 as a blank).
const char* cp437_utf8(std::uint8_t byte);

}  // namespace qorn::pc::detail
