// Code page 437 for a terminal that is not UTF-8: the box and line pieces from the DEC
// special graphics set, every other glyph as a close ASCII stand-in.
#pragma once

#include <cstdint>

namespace qorn::pc::detail {

// The character that draws `byte` in the DEC special graphics set (ESC ( 0): 'q' for the
// single and double horizontal lines, 'l' for both top-left corners, 'a' for the three
// shades...; 0 when `byte` is no box, line or shade piece.
char dec_graphics_glyph(std::uint8_t byte);

// A printable ASCII character (32-126) that stands for `byte`: itself for 32-126, the
// plain letter for an accented one, '#' for the blocks, '>' for a right arrow...
char ascii_stand_in(std::uint8_t byte);

}  // namespace qorn::pc::detail
