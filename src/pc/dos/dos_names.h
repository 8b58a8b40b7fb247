// Names between the host (UTF-8 bytes) and DOS (code page 437 bytes).
#pragma once

#include <string>

namespace qorn::pc::detail {

// The DOS form of a host name: UTF-8 text whose every character code page 437 has becomes
// those bytes; any other name (not UTF-8, or with a character the code page lacks) is kept
// byte for byte, so that it is still shown and found.
std::string host_to_dos_name(const std::string& host);
// The host form of a DOS name: each byte above 127 as the UTF-8 of its code-page-437 glyph.
std::string dos_to_host_name(const std::string& dos);

}  // namespace qorn::pc::detail
