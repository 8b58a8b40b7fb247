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

// The keyboard modes the session switches on with the terminal and off on every way out:
// keypad transmit (`keypad_on`, `keypad_off`), and for xterm itself modifyOtherKeys and
// Esc-prefixed Alt (`meta_mode`: its 8-bit meta mode is switched off too), each put back as
// it was. `ask_protocol`: the terminal may be asked for its keyboard protocol (the Linux
// console would take the question for a cursor restore). Takes effect from the next setting
// up; call it before session_open().
void session_set_keyboard_modes(const std::string& keypad_on, const std::string& keypad_off,
                                bool xterm, bool meta_mode, bool ask_protocol);

// Saves the terminal's settings, installs the signal handlers and switches the
// terminal over: raw input (Ctrl-C and Ctrl-Z still send their signals; Ctrl-\ is a key),
// the alternate screen, the keyboard modes. The first time in the process it asks the
// terminal for its keyboard protocol and its cursor shape. False with the reason in
// `error` when `tty` is no terminal.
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

// The terminal confirmed the progressive keyboard protocol: it is asked to tell every key
// apart (flags 1) from now on, and given back on every way out.
void session_use_keyboard_protocol();

// The terminal's answer with the cursor's shape (a DECSCUSR value) came, however late: the
// shape the user had, when none was known yet.
void session_note_user_cursor_shape(int shape);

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
