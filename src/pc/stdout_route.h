// Where the emulated standard output goes: the live screen installs a teletype
// sink while it owns the terminal that fd 1 is; without one, bytes go to fd 1.
#pragma once

#include <cstddef>

namespace qorn::pc::detail {

using TeletypeSink = void (*)(const char* bytes, std::size_t count);
void set_teletype_sink(TeletypeSink sink);

}  // namespace qorn::pc::detail
