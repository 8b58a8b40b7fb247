// The controlling terminal while a program uses it: raw input, the alternate screen,
// mouse reporting, and the signal handling that gives the terminal back exactly as it
// was found on every way out. The parts live beside this file, one job each:
// terminal_raw_mode, terminal_signals, terminal_alternate_screen, terminal_wakeup and
// terminal_cursor_shape; this file ties them into one session.
//
// The state lives in one static object because signal handlers must reach it; there is
// at most one session per process, as there is one screen on a PC.
#pragma once

#include <string>

namespace qorn::pc::detail {

// What a signal's way out does once the terminal is given back, before the signal ends
// the process (the standard output held for a pipe is written there). The hook must be
// async-signal-safe; nullptr for none.
void set_session_exit_hook(void (*hook)());

// Saves the terminal's settings, installs the signal handlers and switches the
// terminal over: raw input (Ctrl-C, Ctrl-Z and Ctrl-\ still send their signals), the
// alternate screen. False with the reason in `error` when `tty` is no terminal.
bool session_open(int tty, std::string& error);

// Gives the terminal back (mouse reporting off, colours, cursor shape and visibility
// reset, normal screen, the saved termios), then writes `last_screen` onto the normal
// screen, and puts back the signal handlers that were there before.
void session_close(const std::string& last_screen);

// True while the terminal is set up for the program: false while it is suspended
// by Ctrl-Z or runs in the background, when nothing should be drawn.
bool session_live();

// Sets the terminal up if the program has come to the foreground without being
// told: a shell's `fg` sends no signal to a job that runs in the background.
// True when it did, so that everything is drawn again.
bool session_take_terminal();

// Keeps `text` as what goes onto the normal screen should a signal end the program
// (Ctrl-C, SIGTERM, SIGHUP, a crash) while the terminal is set up; a suspend writes
// nothing. Call it whenever the picture changes: the signal's way out can only write
// what was prepared beforehand.
void session_keep_last_screen(std::string text);

// Writes bytes to the terminal in full (one write unless the kernel takes less).
void session_write(const std::string& bytes);

// Mouse reporting (any-motion, SGR coordinates) on or off; it is switched off on
// every way out and back on after a resume.
void session_set_mouse(bool on);

// Once the program has changed the cursor's shape, the way out puts back the shape the
// terminal reported at the start, or its default shape.
void session_note_cursor_shape_changed();

// Bytes the terminal sent while the session asked it for the cursor's shape that were not
// its answer (keys typed ahead); empties them.
std::string session_take_early_input();

// The read end of the self-pipe that a resize or a resume writes to, for poll().
int session_wakeup_fd();
// Empties the self-pipe; true when anything was in it, i.e. a repaint is due.
bool session_take_wakeups();

}  // namespace qorn::pc::detail
