// Raw input for the program's keys, and the terminal's own settings given back after.
#pragma once

#include <termios.h>

namespace qorn::pc::detail {

// The settings `found` with input raw: no echo, no line editing, no flow control, no
// output processing, reads that return at once. ISIG stays, so that Ctrl-C and Ctrl-Z
// still send their signals; the quit character is switched off, so Ctrl-\ arrives as a key.
termios raw_mode_from(const termios& found);

// Saves the terminal's current settings in `saved` (kept unchanged when they cannot be
// read), then switches to raw_mode_from(saved). Async-signal-safe.
void raw_mode_enter(int tty, termios& saved);
// Raw mode again over whatever a shell left after a stop we did not see. Async-signal-safe.
void raw_mode_reapply(int tty, const termios& saved);
// Puts `saved` back, dropping input the program never read (mouse reports still on their
// way) instead of leaving it for the shell to see as typing. Async-signal-safe.
void raw_mode_leave(int tty, const termios& saved);

}  // namespace qorn::pc::detail
