// The self-pipe that a resize or a resume writes to, so that a wait in poll() wakes up.
#pragma once

#include <string>

namespace qorn::pc::detail {

// Creates the pipe; false with the reason in `error` when it cannot.
bool wakeup_open(std::string& error);
void wakeup_close();
// Notes a wake-up and writes a byte into the pipe. Async-signal-safe; keeps errno.
void wakeup_ring();
// The read end, for poll(); -1 while closed.
int wakeup_fd();
// Empties the pipe; true when anything was in it, i.e. a repaint is due.
bool wakeup_take();

}  // namespace qorn::pc::detail
