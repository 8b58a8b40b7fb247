// The cursor shape the user had before the program: asked of the terminal, so that it can
// be put back on the way out.
#pragma once

#include <string>

namespace qorn::pc::detail {

// Asks the terminal on `tty` (in raw mode) for its cursor shape with DECRQSS, followed by
// a device-attributes request that every terminal answers, and waits at most
// `limit_ms` for the answers. Returns the DECSCUSR value (0-6), or -1 when the terminal
// did not say. Bytes that came in and are not part of either answer (keys typed ahead)
// are appended to `other_input`.
int ask_cursor_shape(int tty, int limit_ms, std::string& other_input);

// The DECSCUSR value in a DECRQSS answer such as "\x1bP1$r2 q\x1b\\"; -1 when `reply` is
// no valid answer for the cursor shape.
int cursor_shape_from_reply(const std::string& reply);

}  // namespace qorn::pc::detail
