// The self-pipe that a resize or a resume writes to, so that a wait in poll() wakes up.
#include "pc/backend/terminal_wakeup.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qorn::pc::detail {
namespace {

int g_pipe[2] = {-1, -1};
volatile sig_atomic_t g_rung = 0;  // set with each byte into the pipe: saves a read per poll

}  // namespace

bool wakeup_open(std::string& error) {
  if (g_pipe[0] >= 0) return true;
  if (::pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) {
    error = std::strerror(errno);
    g_pipe[0] = g_pipe[1] = -1;
    return false;
  }
  g_rung = 0;
  return true;
}

void wakeup_close() {
  if (g_pipe[0] < 0) return;
  ::close(g_pipe[0]);
  ::close(g_pipe[1]);
  g_pipe[0] = g_pipe[1] = -1;
}

void wakeup_ring() {
  int saved_errno = errno;
  g_rung = 1;
  if (g_pipe[1] >= 0) {
    char byte = 1;
    [[maybe_unused]] ssize_t ignored = ::write(g_pipe[1], &byte, 1);
  }
  errno = saved_errno;
}

int wakeup_fd() {
  return g_pipe[0];
}

bool wakeup_take() {
  if (g_pipe[0] < 0 || !g_rung) return false;
  g_rung = 0;
  // A short read has emptied the pipe: no second read to hear it is empty.
  char buffer[64];
  while (::read(g_pipe[0], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer)) {
  }
  return true;
}

}  // namespace qorn::pc::detail
