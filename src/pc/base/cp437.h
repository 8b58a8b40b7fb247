// Code page 437, the PC's character set, in Unicode both ways: the one table that
// the screen dumps, the terminal writer and the input parser share.
#pragma once

#include <cstdint>
#include <string>

namespace qorn::pc::detail {

// A glyph as UTF-8: one to three bytes.
struct Glyph {
  char bytes[3];
  std::uint8_t length;
};

// The Unicode character that shows byte `byte` of code page 437. Bytes 0 and 32 are
// both a space; 1-31 and 127 are the PC's pictures (1 is U+263A, 127 is U+2302).
char32_t cp437_code_point(std::uint8_t byte);
const Glyph& cp437_glyph(std::uint8_t byte);

// Appends the UTF-8 glyph of `byte` to `out`.
inline void append_cp437(std::string& out, std::uint8_t byte) {
  const Glyph& glyph = cp437_glyph(byte);
  out.append(glyph.bytes, glyph.length);
}

// The code-page-437 byte (128-255) that shows `code_point`, or -1 when there is
// none. Only the upper half is searched: a typed character never becomes a control byte.
int cp437_from_code_point(char32_t code_point);

}  // namespace qorn::pc::detail
