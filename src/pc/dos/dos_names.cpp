// Names between the host's UTF-8 and the PC's code page 437.
#include "pc/dos/dos_names.h"

#include <cstdint>

#include "pc/base/cp437.h"

namespace qorn::pc::detail {
namespace {

// The next UTF-8 character at text[at], advancing at; -1 for a malformed sequence.
long next_code_point(const std::string& text, std::size_t& at) {
  auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  std::uint8_t lead = byte(at);
  int extra = -1;
  // Lead bytes 0x80..0xC1 and 0xF5..0xFF match no branch, so extra stays -1 and the sequence
  // counts as malformed.
  if (lead < 0x80)
    extra = 0;
  else if (lead >= 0xC2 && lead < 0xE0)
    extra = 1;
  else if (lead >= 0xE0 && lead < 0xF0)
    extra = 2;
  else if (lead >= 0xF0 && lead < 0xF5)
    extra = 3;
  // The sequence's last byte must lie inside the text.
  if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size()) return -1;
  // The lead's payload mask shrinks with length: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  long cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    std::uint8_t b = byte(at + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) return -1;
    cp = cp << 6 | (b & 0x3F);
  }
  static constexpr long least[] = {0, 0x80, 0x800, 0x10000};
  // Rejects overlong forms, values above U+10FFFF and surrogates. E0 80 80 decodes to 0, below
  // 0x800, so it is refused.
  if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return -1;
  at += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::string host_to_dos_name(const std::string& host) {
  std::string dos;
  std::size_t at = 0;
  while (at < host.size()) {
    long cp = next_code_point(host, at);
    // A malformed name is returned whole and unchanged, not partly converted.
    if (cp < 0) return host;
    if (cp < 0x80) {
      dos += static_cast<char>(cp);
      continue;
    }
    int byte = cp437_from_code_point(static_cast<char32_t>(cp));
    // A character code page 437 lacks also makes the whole host name come back unchanged.
    if (byte < 0) return host;
    dos += static_cast<char>(byte);
  }
  return dos;
}

std::string dos_to_host_name(const std::string& dos) {
  std::string host;
  for (char c : dos) {
    auto byte = static_cast<std::uint8_t>(c);
    // ASCII bytes are copied as they are; each byte from 0x80 up is appended as its UTF-8 form by
    // append_cp437.
    if (byte < 0x80)
      host += c;
    else
      append_cp437(host, byte);
  }
  return host;
}

}  // namespace qorn::pc::detail
