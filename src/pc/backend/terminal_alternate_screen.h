// The program's own screen on the terminal: the alternate screen with the modes the
// program changed (mouse reporting, cursor shape and visibility, colours), and the text
// of the last picture, left on the normal screen once the program has ended.
// Everything here but last_screen_keep() is async-signal-safe.
#pragma once

#include <cstddef>
#include <string>

namespace qorn::pc::detail {

// Writes bytes to the terminal in full (one write unless the kernel takes less).
void tty_write_all(int tty, const char* bytes, std::size_t count);

// Switches to the alternate screen, with mouse reporting when `mouse`.
void alternate_screen_enter(int tty, bool mouse);
// Mouse reporting (any-motion, SGR coordinates) on or off on the screen as it is.
void alternate_screen_set_mouse(int tty, bool on);
// Mouse reporting off, colours and character set reset, the cursor shape `cursor_shape` (a DECSCUSR
// value; none sent when negative), the cursor shown, the normal screen.
void alternate_screen_leave(int tty, bool mouse, int cursor_shape);

// Keeps `text` as the last picture for the normal screen: the way out by a signal can only
// write what was prepared beforehand. A new text goes into the buffer the signal
// handlers are not pointed at, then the index flips, so a handler never sees half a text.
void last_screen_keep(std::string text);
// Writes the text kept last, if any.
void last_screen_write(int tty);
// Forgets the texts and frees them (not from a handler).
void last_screen_forget();

}  // namespace qorn::pc::detail
