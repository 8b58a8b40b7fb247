// The terminal session's way out by a signal, on a pseudo-terminal: the terminal is given
// back first, then the last screen kept last is written once; a suspend writes none.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "pc/backend/terminal_session.h"

namespace {

using namespace qorn::pc::detail;

constexpr char kLeaveAlternate[] = "\x1b[?1049l";

struct Ending {
  int signal;
  bool suspend_first;  // a Ctrl-Z (and resume) before the signal
};

// Runs a child that opens a session on a new pseudo-terminal, keeps two last screens, and
// is ended by `ending`; returns everything the child wrote to the terminal.
std::string run_child(const Ending& ending, int& wait_status) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  EXPECT_GE(master, 0);
  EXPECT_EQ(::grantpt(master), 0);
  EXPECT_EQ(::unlockpt(master), 0);
  std::string slave_name = ::ptsname(master);
  pid_t child = ::fork();
  if (child == 0) {
    // A session of its own, with the pseudo-terminal as its controlling terminal.
    ::setsid();
    int tty = ::open(slave_name.c_str(), O_RDWR);
    std::string error;
    if (tty < 0 || !session_open(tty, error)) ::_exit(99);
    session_keep_last_screen("stale screen");
    session_keep_last_screen("last screen");
    // Orphaned, this process group is not stopped by SIGTSTP: the handler gives the
    // terminal back and takes it again at once, as a suspend and resume would.
    if (ending.suspend_first) ::raise(SIGTSTP);
    ::raise(ending.signal);
    ::_exit(98);
  }
  std::string out;
  char buffer[4096];
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 5000) <= 0) break;
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) break;  // EIO once the child's side is closed
    out.append(buffer, static_cast<std::size_t>(n));
  }
  ::waitpid(child, &wait_status, 0);
  ::close(master);
  return out;
}

std::size_t count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(TerminalSession, SignalWritesLastFarewellAfterGivingTerminalBack) {
  const Ending endings[] = {{SIGINT, false},  {SIGTERM, false}, {SIGHUP, false},
                            {SIGSEGV, false}, {SIGABRT, false}, {SIGINT, true}};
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
    EXPECT_EQ(count(out, kLeaveAlternate), ending.suspend_first ? 2u : 1u) << out;
  }
}

}  // namespace
