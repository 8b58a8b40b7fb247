// The controlling terminal while a program uses it, tied together from its parts.
#include "pc/backend/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "pc/backend/terminal_alternate_screen.h"
#include "pc/backend/terminal_cursor_shape.h"
#include "pc/backend/terminal_raw_mode.h"
#include "pc/backend/terminal_signals.h"
#include "pc/backend/terminal_wakeup.h"

namespace qorn::pc::detail {
namespace {

// How long the terminal may take to say its cursor shape: a local terminal answers in
// well under a millisecond, and one that does not know the question says so at once
// through its device attributes.
constexpr int kShapeQuestionLimitMs = 200;

// The keyboard modes' switches, kept in fixed buffers: a signal's way out writes them.
struct ModeText {
  char bytes[160] = {};
  std::size_t length = 0;
  void set(const std::string& text) {
    length = std::min(text.size(), sizeof bytes);
    std::memcpy(bytes, text.data(), length);
  }
};

constexpr char kAskKeyboardProtocol[] = "\x1b[?u";
constexpr char kKeyboardProtocolOn[] = "\x1b[>1u";
constexpr char kKeyboardProtocolOff[] = "\x1b[<u";

struct Session {
  int tty = -1;
  termios saved{};
  volatile sig_atomic_t open = 0;
  volatile sig_atomic_t set_up = 0;  // raw mode and the alternate screen are on
  volatile sig_atomic_t mouse = 0;
  volatile sig_atomic_t shape_changed = 0;
  volatile sig_atomic_t user_shape = -1;  // the DECSCUSR value found; -1 not known
  bool shape_asked = false;  // once per process, as is the keyboard protocol's question
  bool protocol_asked = false;
  volatile sig_atomic_t keyboard_protocol = 0;
  ModeText modes_on;
  ModeText modes_off;
  std::string early_input;
  void (*exit_hook)() = nullptr;
};
// Never destroyed: the program's way out, run at exit, may come after the destructors of
// this file's objects.
Session& g = *new Session;

// Async-signal-safe from here to the handlers.
bool in_foreground() {
  return g.tty >= 0 && ::tcgetpgrp(g.tty) == ::getpgrp();
}

void set_up_terminal() {
  if (!g.open || g.set_up || !in_foreground()) return;
  raw_mode_enter(g.tty, g.saved);
  alternate_screen_enter(g.tty, g.mouse);
  tty_write_all(g.tty, g.modes_on.bytes, g.modes_on.length);
  if (g.keyboard_protocol)
    tty_write_all(g.tty, kKeyboardProtocolOn, sizeof kKeyboardProtocolOn - 1);
  g.set_up = 1;
}

void give_terminal_back() {
  if (!g.set_up) return;
  int shape = -1;
  if (g.shape_changed) shape = g.user_shape >= 0 ? g.user_shape : 0;
  if (g.keyboard_protocol)
    tty_write_all(g.tty, kKeyboardProtocolOff, sizeof kKeyboardProtocolOff - 1);
  tty_write_all(g.tty, g.modes_off.bytes, g.modes_off.length);
  alternate_screen_leave(g.tty, g.mouse, shape);
  raw_mode_leave(g.tty, g.saved);
  g.set_up = 0;
}

void on_ending_signal(int sig) {
  // As on the PC, what the program last showed stays on the screen; but not over a
  // shell that has the terminal while the program is stopped or in the background.
  bool was_live = g.set_up;
  give_terminal_back();
  if (was_live) last_screen_write(g.tty);
  if (g.exit_hook) g.exit_hook();
  signal_end_by(sig);
}

void on_stop(int sig) {
  int saved_errno = errno;
  give_terminal_back();
  signal_end_by(sig);  // stops here until resumed
  signal_retake(SIGTSTP, on_stop);
  set_up_terminal();
  wakeup_ring();
  errno = saved_errno;
}

void on_resume(int) {
  int saved_errno = errno;
  if (g.set_up) {
    // Resumed after a stop we did not see (SIGSTOP): the shell may have changed the modes.
    raw_mode_reapply(g.tty, g.saved);
  } else {
    set_up_terminal();
  }
  wakeup_ring();
  errno = saved_errno;
}

void on_resize(int) {
  wakeup_ring();
}

// Once per process, from the program's own flow (never from a handler): the shape the user
// had, and whether the terminal has the progressive keyboard protocol (its answer comes in
// with the keys). A later session would only see the program's own shape.
void ask_shape_once() {
  if (!g.set_up) return;
  if (!g.protocol_asked) {
    g.protocol_asked = true;
    tty_write_all(g.tty, kAskKeyboardProtocol, sizeof kAskKeyboardProtocol - 1);
  }
  if (g.shape_asked) return;
  g.shape_asked = true;
  const int shape = ask_cursor_shape(g.tty, kShapeQuestionLimitMs, g.early_input);
  if (shape >= 0) g.user_shape = shape;
}

}  // namespace

void set_session_exit_hook(void (*hook)()) {
  g.exit_hook = hook;
}

bool session_open(int tty, std::string& error) {
  if (g.open) return true;
  if (::tcgetattr(tty, &g.saved) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (!wakeup_open(error)) return false;
  {
    BlockAsyncSignals block;
    g.tty = tty;
    g.open = 1;
    g.set_up = 0;
    g.mouse = 0;
    g.shape_changed = 0;
    g.early_input.clear();
    signals_take({on_ending_signal, on_stop, on_resume, on_resize});
    set_up_terminal();
  }
  ask_shape_once();
  return true;
}

void session_close(const std::string& last_screen) {
  if (!g.open) return;
  BlockAsyncSignals block;
  bool was_live = g.set_up;
  give_terminal_back();
  if (was_live) tty_write_all(g.tty, last_screen.data(), last_screen.size());
  g.open = 0;
  g.mouse = 0;
  last_screen_forget();
  signals_give_back();
  wakeup_close();
  g.tty = -1;
}

bool session_live() {
  return g.set_up;
}

bool session_take_terminal() {
  if (!g.open || g.set_up || !in_foreground()) return false;
  {
    BlockAsyncSignals block;
    set_up_terminal();
  }
  ask_shape_once();
  return g.set_up;
}

void session_keep_last_screen(std::string text) {
  if (g.open) last_screen_keep(std::move(text));
}

void session_write(const std::string& bytes) {
  if (g.set_up) tty_write_all(g.tty, bytes.data(), bytes.size());
}

void session_set_mouse(bool on) {
  BlockAsyncSignals block;
  if (static_cast<bool>(g.mouse) == on) return;
  g.mouse = on;
  if (g.set_up) alternate_screen_set_mouse(g.tty, on);
}

void session_set_keyboard_modes(const std::string& keypad_on, const std::string& keypad_off,
                                bool xterm, bool meta_mode, bool ask_protocol) {
  std::string on = keypad_on;
  std::string off;
  if (xterm) {
    // The meta modes are saved and put back (XTSAVE, XTRESTORE), whatever the user had;
    // modifyOtherKeys goes back to its setting from the resources.
    on += "\x1b[?1034;1036s\x1b[?1036h";
    if (meta_mode) on += "\x1b[?1034l";
    on += "\x1b[>4;2m";
    off += "\x1b[>4m\x1b[?1034;1036r";
  }
  off += keypad_off;
  BlockAsyncSignals block;
  g.modes_on.set(on);
  g.modes_off.set(off);
  if (!ask_protocol) g.protocol_asked = true;
}

void session_use_keyboard_protocol() {
  BlockAsyncSignals block;
  if (!g.open || g.keyboard_protocol) return;
  g.keyboard_protocol = 1;
  if (g.set_up) tty_write_all(g.tty, kKeyboardProtocolOn, sizeof kKeyboardProtocolOn - 1);
}

void session_note_user_cursor_shape(int shape) {
  if (shape >= 0 && shape <= 6 && g.user_shape < 0) g.user_shape = shape;
}

void session_note_cursor_shape_changed() {
  g.shape_changed = 1;
}

std::string session_take_early_input() {
  return std::exchange(g.early_input, std::string());
}

int session_wakeup_fd() {
  return wakeup_fd();
}

bool session_take_wakeups() {
  return wakeup_take();
}

}  // namespace qorn::pc::detail
