#include "pc/backend/terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace qorn::pc::detail {
namespace {

int g_tty = -1;
termios g_saved{};
int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_open = 0;
volatile sig_atomic_t g_set_up = 0;
volatile sig_atomic_t g_mouse = 0;
volatile sig_atomic_t g_shape_changed = 0;
volatile sig_atomic_t g_woken = 0;  // set with each byte into the pipe: saves a read per poll

// The farewell for a signal's way out, in two buffers: a new text goes into the one the
// handlers are not pointed at, then the index flips, so a handler never sees half a text
// and never has to allocate or wait.
std::string g_farewells[2];
volatile sig_atomic_t g_farewell = -1;  // which of g_farewells is current; -1 none

// Signals that end the program: the terminal is given back, then the signal is
// raised again with its default action so the parent sees the true cause (Ctrl-C
// gives status 130).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP,  SIGQUIT, SIGSEGV, SIGBUS, SIGFPE,
                                  SIGILL, SIGABRT, SIGTRAP, SIGSYS,  SIGXCPU, SIGXFSZ};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kSignalCount =
    sizeof kEndingSignals / sizeof(int) + sizeof kOtherSignals / sizeof(int);

struct SavedAction {
  int signal = 0;
  struct sigaction action {};
  bool installed = false;
};
SavedAction g_saved_actions[kSignalCount];

constexpr char kEnterAlternate[] = "\x1b[?1049h";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
constexpr char kResetColours[] = "\x1b[0m";
constexpr char kResetShape[] = "\x1b[0 q";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kLeaveAlternate[] = "\x1b[?1049l";

// Async-signal-safe from here to the handlers: write(), tcsetattr() and flags only.
void write_all(const char* bytes, std::size_t count) {
  while (count > 0 && g_tty >= 0) {
    ssize_t n = ::write(g_tty, bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
}

template <std::size_t N>
void append(char* buffer, std::size_t& length, const char (&text)[N]) {
  std::memcpy(buffer + length, text, N - 1);
  length += N - 1;
}

bool in_foreground() {
  return g_tty >= 0 && ::tcgetpgrp(g_tty) == ::getpgrp();
}

termios raw_mode() {
  termios raw = g_saved;
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void set_up_terminal() {
  if (!g_open || g_set_up || !in_foreground()) return;
  // What is found now is what is given back: a program started in the background
  // saw the shell's line-editing modes at its start, not the user's.
  termios found;
  if (::tcgetattr(g_tty, &found) == 0) g_saved = found;
  termios raw = raw_mode();
  ::tcsetattr(g_tty, TCSADRAIN, &raw);
  char buffer[128];
  std::size_t length = 0;
  append(buffer, length, kEnterAlternate);
  if (g_mouse) append(buffer, length, kMouseOn);
  write_all(buffer, length);
  g_set_up = 1;
}

void restore_terminal() {
  if (!g_set_up) return;
  char buffer[128];
  std::size_t length = 0;
  if (g_mouse) append(buffer, length, kMouseOff);
  append(buffer, length, kResetColours);
  if (g_shape_changed) append(buffer, length, kResetShape);
  append(buffer, length, kShowCursor);
  append(buffer, length, kLeaveAlternate);
  write_all(buffer, length);
  // Flushing drops input the program never read, such as mouse reports still on
  // their way, instead of leaving it for the shell to see as typing.
  ::tcsetattr(g_tty, TCSAFLUSH, &g_saved);
  g_set_up = 0;
}

void write_farewell() {
  int index = g_farewell;
  std::atomic_signal_fence(std::memory_order_acquire);
  if (index < 0) return;
  const std::string& text = g_farewells[index];
  write_all(text.data(), text.size());
}

void wake_up() {
  int saved_errno = errno;
  g_woken = 1;
  if (g_pipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(g_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

void set_default_and_unblock(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

void install(int sig, void (*handler)(int));

void on_ending_signal(int sig) {
  // As on the PC, what the program last showed stays on the screen; but not over a
  // shell that has the terminal while the program is stopped or in the background.
  bool was_live = g_set_up;
  restore_terminal();
  if (was_live) write_farewell();
  set_default_and_unblock(sig);
  ::raise(sig);
}

void on_stop(int sig) {
  int saved_errno = errno;
  restore_terminal();
  set_default_and_unblock(sig);
  ::raise(SIGTSTP);  // stops here until resumed
  install(SIGTSTP, on_stop);
  set_up_terminal();
  wake_up();
  errno = saved_errno;
}

void on_continue(int) {
  int saved_errno = errno;
  if (g_set_up) {
    // Resumed after a stop we did not see (SIGSTOP): the shell may have changed the modes.
    termios raw = raw_mode();
    ::tcsetattr(g_tty, TCSADRAIN, &raw);
  } else {
    set_up_terminal();
  }
  wake_up();
  errno = saved_errno;
}

void on_resize(int) {
  wake_up();
}

// A stack of its own for the crash handlers, so a stack overflow still restores.
alignas(16) char g_alternate_stack[64 * 1024];

// The signals we handle that come from outside, not from a fault in the program: they may
// wait while a handler or the terminal's state is busy; a crash cannot.
sigset_t async_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  for (int sig : kOtherSignals) sigaddset(&set, sig);
  for (int crash : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
    sigdelset(&set, crash);
  return set;
}

SavedAction* saved_slot(int sig) {
  for (SavedAction& slot : g_saved_actions)
    if (slot.signal == sig || slot.signal == 0) {
      slot.signal = sig;
      return &slot;
    }
  return nullptr;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // The async signals never interrupt one another's handlers; crash signals may.
  action.sa_mask = async_signals();
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  ::sigaction(sig, &action, nullptr);
}

void install_handlers() {
  stack_t stack{};
  stack.ss_sp = g_alternate_stack;
  stack.ss_size = sizeof g_alternate_stack;
  ::sigaltstack(&stack, nullptr);
  auto take = [](int sig, void (*handler)(int)) {
    SavedAction* slot = saved_slot(sig);
    if (!slot) return;
    ::sigaction(sig, nullptr, &slot->action);
    // A signal the program was started ignoring (nohup, a background job) stays ignored.
    if (slot->action.sa_handler == SIG_IGN) return;
    install(sig, handler);
    slot->installed = true;
  };
  for (int sig : kEndingSignals) take(sig, on_ending_signal);
  take(SIGTSTP, on_stop);
  take(SIGCONT, on_continue);
  take(SIGWINCH, on_resize);
}

void remove_handlers() {
  for (SavedAction& slot : g_saved_actions) {
    if (slot.installed) ::sigaction(slot.signal, &slot.action, nullptr);
    slot = SavedAction{};
  }
}

class BlockSignals {
 public:
  BlockSignals() {
    sigset_t set = async_signals();
    ::sigprocmask(SIG_BLOCK, &set, &old_);
  }
  ~BlockSignals() { ::sigprocmask(SIG_SETMASK, &old_, nullptr); }
  BlockSignals(const BlockSignals&) = delete;
  BlockSignals& operator=(const BlockSignals&) = delete;

 private:
  sigset_t old_;
};

}  // namespace

bool session_open(int tty, std::string& error) {
  if (g_open) return true;
  if (::tcgetattr(tty, &g_saved) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    return false;
  }
  BlockSignals block;
  g_tty = tty;
  g_open = 1;
  g_set_up = 0;
  g_mouse = 0;
  g_shape_changed = 0;
  g_farewell = -1;
  install_handlers();
  set_up_terminal();
  return true;
}

void session_close(const std::string& farewell) {
  if (!g_open) return;
  BlockSignals block;
  bool was_live = g_set_up;
  restore_terminal();
  if (was_live) write_all(farewell.data(), farewell.size());
  g_open = 0;
  g_mouse = 0;
  g_farewell = -1;
  std::string().swap(g_farewells[0]);
  std::string().swap(g_farewells[1]);
  remove_handlers();
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
  g_tty = -1;
}

bool session_live() {
  return g_set_up;
}

bool session_take_terminal() {
  if (!g_open || g_set_up || !in_foreground()) return false;
  BlockSignals block;
  set_up_terminal();
  return g_set_up;
}

void session_keep_farewell(std::string text) {
  if (!g_open) return;
  int spare = g_farewell == 0 ? 1 : 0;
  g_farewells[spare] = std::move(text);
  // The text is complete in memory before any handler can be pointed at it.
  std::atomic_signal_fence(std::memory_order_release);
  g_farewell = spare;
}

void session_write(const std::string& bytes) {
  if (g_set_up) write_all(bytes.data(), bytes.size());
}

void session_set_mouse(bool on) {
  BlockSignals block;
  if (static_cast<bool>(g_mouse) == on) return;
  g_mouse = on;
  if (g_set_up) {
    if (on)
      write_all(kMouseOn, sizeof kMouseOn - 1);
    else
      write_all(kMouseOff, sizeof kMouseOff - 1);
  }
}

void session_note_cursor_shape_changed() {
  g_shape_changed = 1;
}

int session_wakeup_fd() {
  return g_pipe[0];
}

bool session_take_wakeups() {
  if (g_pipe[0] < 0 || !g_woken) return false;
  g_woken = 0;
  // A short read has emptied the pipe: no second read to hear it is empty.
  char buffer[64];
  while (::read(g_pipe[0], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
  }
  return true;
}

}  // namespace qorn::pc::detail
