// The terminal session's way out by a signal, on a pseudo-terminal: the terminal is given
// back first, then the last screen kept last is written once; a suspend writes none.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <termios.h>

#include <functional>
#include <string>

#include "pc/backend/terminal_cursor_shape.h"
#include "pc/backend/terminal_session.h"

namespace {

using namespace qorn::pc::detail;

constexpr char kLeaveAlternate[] = "\x1b[?1049l";
// The keyboard modes as an xterm entry gives them: keypad transmit, then xterm's own.
constexpr char kKeypadOn[] = "\x1b[?1h\x1b=";
constexpr char kKeypadOff[] = "\x1b[?1l\x1b>";
constexpr char kXtermModesOff[] = "\x1b[>4m\x1b[?1034;1036r";
constexpr char kProtocolOn[] = "\x1b[>1u";
constexpr char kProtocolOff[] = "\x1b[<u";

struct Ending {
  int signal;
  bool suspend_first;  // a Ctrl-Z (and resume) before the signal
};

// Runs `body` in a child that has a new pseudo-terminal as its controlling terminal and
// opens a session on it first; when the session asks the terminal for its cursor shape,
// `answer` is what the terminal says (by default: device attributes without the shape).
// Returns everything the child wrote to the terminal.
std::string run_in_session(const std::function<void(int tty)>& body, int& wait_status,
                           const std::string& answer = "\x1b[?1;2c") {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(::grantpt(master), 0);
  EXPECT_EQ(::unlockpt(master), 0);
  std::string slave_name = ::ptsname(master);
  pid_t child = ::fork();
  if (child == 0) {
    // A session of its own, with the pseudo-terminal as its controlling terminal.
    ::setsid();
    rlimit no_core{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core);
    int tty = ::open(slave_name.c_str(), O_RDWR);
    std::string error;
    session_set_keyboard_modes(kKeypadOn, kKeypadOff, true, true, true);
    if (tty < 0 || !session_open(tty, error)) ::_exit(99);
    body(tty);
    ::_exit(98);
  }
  std::string out;
  bool answered = answer.empty();
  char buffer[4096];
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 5000) <= 0) break;
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child's side is closed
    out.append(buffer, static_cast<std::size_t>(n));
    if (!answered && out.find("\x1bP$q q\x1b\\") != std::string::npos) {
      answered = true;
      EXPECT_EQ(::write(master, answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
    }
  }
  ::waitpid(child, &wait_status, 0);
  ::close(master);
  return out;
}

// A child that keeps two last screens and is ended by `ending`.
std::string run_child(const Ending& ending, int& wait_status) {
  return run_in_session(
      [&](int) {
        session_keep_last_screen("stale screen");
        session_keep_last_screen("last screen");
        session_use_keyboard_protocol();
        // Orphaned, this process group is not stopped by SIGTSTP: the handler gives the
        // terminal back and takes it again at once, as a suspend and resume would.
        if (ending.suspend_first) ::raise(SIGTSTP);
        ::raise(ending.signal);
      },
      wait_status);
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TerminalSession, SignalWritesLastFarewellAfterGivingTerminalBack) {
  const Ending endings[] = {
      {SIGINT, false},  {SIGTERM, false},   {SIGHUP, false},  {SIGSEGV, false}, {SIGABRT, false},
      {SIGINT, true},   {SIGQUIT, false},   {SIGPIPE, false}, {SIGUSR1, false}, {SIGUSR2, false},
      {SIGALRM, false}, {SIGVTALRM, false}, {SIGPROF, false}, {SIGXCPU, false}, {SIGXFSZ, false},
      {SIGBUS, false},  {SIGFPE, false},    {SIGILL, false},  {SIGTRAP, false}, {SIGSYS, false},
      {SIGPIPE, true}};
  for (const Ending& ending : endings) {
    SCOPED_TRACE(::strsignal(ending.signal) +
                 std::string(ending.suspend_first ? " after a suspend" : ""));
    int status = 0;
    std::string out = run_child(ending, status);
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), ending.signal);
    EXPECT_EQ(count(out, "last screen"), 1u) << out;
    EXPECT_EQ(count(out, "stale screen"), 0u) << out;
    // The last screen comes after the last switch back to the normal screen, and ends the output.
    std::size_t leave = out.rfind(kLeaveAlternate);
    ASSERT_NE(leave, std::string::npos) << out;
    EXPECT_EQ(out.substr(leave + sizeof kLeaveAlternate - 1), "last screen");
    const std::size_t ways_out = ending.suspend_first ? 2u : 1u;
    EXPECT_EQ(count(out, kLeaveAlternate), ways_out) << out;
    // Every keyboard mode switched on is switched off on each way out, before the screen.
    for (const char* mode : {kKeypadOff, kXtermModesOff, kProtocolOff}) {
      EXPECT_EQ(count(out, mode), ways_out) << mode;
      EXPECT_LT(out.rfind(mode), leave) << mode;
    }
    EXPECT_EQ(count(out, kKeypadOn), ways_out);
    EXPECT_EQ(count(out, kProtocolOn), ways_out);
    EXPECT_EQ(count(out, "\x1b[?u"), 1u);  // the protocol is asked for once
  }
}

void own_handler(int) {}  // a handler of the program's own

TEST(TerminalSession, ProgramsOwnSignalChoicesStay) {
  // Caught or ignored before the session: the program's choice holds while it is open.
  int status = 0;
  std::string out = run_in_session(
      [](int) {
        ::signal(SIGUSR1, own_handler);
        ::signal(SIGALRM, SIG_IGN);
        std::string error;
        session_close("");
        int tty = ::open("/dev/tty", O_RDWR);
        if (!session_open(tty, error)) ::_exit(97);
        ::raise(SIGUSR1);
        ::raise(SIGALRM);
        // Set while the session is open: closing it leaves the program's handler in place.
        ::signal(SIGUSR2, own_handler);
        session_close("closed");
        struct sigaction now {};
        ::sigaction(SIGUSR2, nullptr, &now);
        ::_exit(now.sa_handler == own_handler ? 0 : 1);
      },
      status);
  ASSERT_TRUE(WIFEXITED(status)) << "status " << status << ": " << out;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out.substr(out.size() - 6), "closed");
}

int g_hook_tty = -1;
void hook_writes_held() {
  ::write(g_hook_tty, "held output", 11);
}

TEST(TerminalSession, ExitHookRunsOnceTheTerminalIsGivenBack) {
  int status = 0;
  std::string out = run_in_session(
      [](int tty) {
        g_hook_tty = tty;
        set_session_exit_hook(hook_writes_held);
        session_keep_last_screen("last screen");
        ::raise(SIGTERM);
      },
      status);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  std::size_t leave = out.rfind(kLeaveAlternate);
  ASSERT_NE(leave, std::string::npos) << out;
  EXPECT_EQ(out.substr(leave + sizeof kLeaveAlternate - 1), "last screenheld output");
}

TEST(TerminalSession, CursorShapeTheTerminalReportedIsPutBack) {
  struct Case {
    std::string answer;  // what the terminal says to the questions
    const char* reset;   // what the way out sends
  };
  const Case cases[] = {
      {"\x1bP1$r6 q\x1b\\\x1b[?1;2c", "\x1b[6 q"},  // a bar
      {"\x1b[?1;2c", "\x1b[0 q"},                   // no DECRQSS: the default
      {"\x1bP0$r\x1b\\\x1b[?62c", "\x1b[0 q"},      // refused
  };
  for (const Case& c : cases) {
    int status = 0;
    std::string out = run_in_session(
        [](int) {
          session_note_cursor_shape_changed();
          session_close("");
          ::_exit(0);
        },
        status, c.answer);
    EXPECT_TRUE(WIFEXITED(status));
    std::size_t leave = out.rfind(kLeaveAlternate);
    ASSERT_NE(leave, std::string::npos) << out;
    EXPECT_NE(out.rfind(c.reset, leave), std::string::npos) << out;
  }
  // An answer that came too late for the question, seen among the keys, is still the user's.
  int status = 0;
  std::string out = run_in_session(
      [](int tty) {
        session_note_user_cursor_shape(4);
        session_note_cursor_shape_changed();
        // Closed and opened again (a child program ran): the shape is not asked again.
        session_close("");
        std::string error;
        if (!session_open(tty, error)) ::_exit(97);
        session_note_cursor_shape_changed();
        session_close("");
        ::_exit(0);
      },
      status, "");
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(count(out, "\x1bP$q q\x1b\\"), 1u) << out;
  EXPECT_EQ(count(out, "\x1b[4 q"), 2u) << out;
  EXPECT_EQ(count(out, "\x1b[0 q"), 0u) << out;

  EXPECT_EQ(cursor_shape_from_reply("\x1bP1$r2 q\x1b\\"), 2);
  EXPECT_EQ(cursor_shape_from_reply("\x1bP1$r q\x1b\\"), 0);
  EXPECT_EQ(cursor_shape_from_reply("\x1bP1$r9 q\x1b\\"), -1);
  EXPECT_EQ(cursor_shape_from_reply("\x1bP1$r2 m\x1b\\"), -1);
}

// Ctrl-\ is a key while the session has the terminal; Ctrl-C and Ctrl-Z keep their signals.
TEST(TerminalSession, QuitCharacterIsAKey) {
  int status = 0;
  std::string out = run_in_session(
      [](int tty) {
        termios now{};
        ::tcgetattr(tty, &now);
        const bool ok = now.c_cc[VQUIT] == _POSIX_VDISABLE && (now.c_lflag & ISIG) &&
                        now.c_cc[VINTR] != _POSIX_VDISABLE && now.c_cc[VSUSP] != _POSIX_VDISABLE;
        session_close("");
        ::tcgetattr(tty, &now);
        ::_exit(ok && now.c_cc[VQUIT] != _POSIX_VDISABLE ? 0 : 1);
      },
      status);
  ASSERT_TRUE(WIFEXITED(status)) << out;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
