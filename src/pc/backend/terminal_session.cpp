// The controlling terminal while a program uses it, tied together from its parts.
#include "pc/backend/terminal_session.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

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

struct Session {
  int tty = -1;
  termios saved{};
  volatile sig_atomic_t open = 0;
  volatile sig_atomic_t set_up = 0;  // raw mode and the alternate screen are on
  volatile sig_atomic_t mouse = 0;
  volatile sig_atomic_t shape_changed = 0;
  volatile sig_atomic_t user_shape = -1;  // the DECSCUSR value found; -1 not known
  bool shape_asked = false;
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
  g.set_up = 1;
}

void give_terminal_back() {
  if (!g.set_up) return;
  int shape = -1;
  if (g.shape_changed) shape = g.user_shape >= 0 ? g.user_shape : 0;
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

// Once, from the program's own flow (never from a handler): the shape the user had.
void ask_shape_once() {
  if (!g.set_up || g.shape_asked) return;
  g.shape_asked = true;
  g.user_shape = ask_cursor_shape(g.tty, kShapeQuestionLimitMs, g.early_input);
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
    g.user_shape = -1;
    g.shape_asked = false;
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
