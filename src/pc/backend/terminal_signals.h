// The signal handlers of a terminal session: which signals are taken, and how the
// handlers that were there before are put back.
#pragma once

#include <signal.h>

namespace qorn::pc::detail {

struct SessionHandlers {
  void (*ending)(int);  // every signal whose default action ends the process
  void (*stop)(int);    // SIGTSTP
  void (*resume)(int);  // SIGCONT
  void (*resize)(int);  // SIGWINCH
};

// Installs the handlers on an alternate stack (so a stack overflow still gives the
// terminal back). A signal the program already catches or ignores keeps the program's
// choice: nohup's ignored SIGHUP, a program's own SIGALRM handler.
void signals_take(const SessionHandlers& handlers);
// Puts back each action signals_take() replaced, but only where our handler is still
// installed: a handler the program set since then stays.
void signals_give_back();
// Installs our handler for `sig` again, after signal_end_by() or a stop reset it.
void signal_retake(int sig, void (*handler)(int));
// Resets `sig` to its default action, unblocks it and raises it: the process ends (or
// stops) by the signal itself, so that its parent sees the true cause. Async-signal-safe.
void signal_end_by(int sig);

// Holds the signals that come from outside (not a crash) for its lifetime, while the
// session's state changes.
class BlockAsyncSignals {
 public:
  BlockAsyncSignals();
  ~BlockAsyncSignals();
  BlockAsyncSignals(const BlockAsyncSignals&) = delete;
  BlockAsyncSignals& operator=(const BlockAsyncSignals&) = delete;

 private:
  sigset_t old_;
};

}  // namespace qorn::pc::detail
