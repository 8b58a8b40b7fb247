// The signal handlers of a terminal session: which signals are taken, and how the
// handlers that were there before are put back.
#include "pc/backend/terminal_signals.h"

#include <iterator>

namespace qorn::pc::detail {
namespace {

// Every signal whose default action ends the process.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
    SIGXCPU,   SIGXFSZ, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGABRT, SIGTRAP, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
    SIGIO,
};
// The faults of the program itself: they cannot wait while the session's state changes.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kOtherSignals[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr std::size_t kSignalCount = std::size(kEndingSignals) + std::size(kOtherSignals);

struct SavedAction {
  int signal = 0;
  void (*ours)(int) = nullptr;
  struct sigaction before {};
};
SavedAction g_saved[kSignalCount];

// A stack of its own for the handlers, so a stack overflow still gives the terminal back.
alignas(16) char g_alternate_stack[64 * 1024];

sigset_t async_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int sig : kEndingSignals) sigaddset(&set, sig);
  for (int sig : kOtherSignals) sigaddset(&set, sig);
  for (int crash : kCrashSignals) sigdelset(&set, crash);
  return set;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  // The async signals never interrupt one another's handlers; crash signals may.
  action.sa_mask = async_signals();
  action.sa_flags = SA_RESTART | SA_ONSTACK;
  ::sigaction(sig, &action, nullptr);
}

void take(int sig, void (*handler)(int)) {
  struct sigaction before {};
  if (::sigaction(sig, nullptr, &before) != 0) return;
  // Only the default action is ours to replace: an ignored or caught signal is the
  // program's (or its parent's) choice.
  bool caught = (before.sa_flags & SA_SIGINFO) != 0 || before.sa_handler != SIG_DFL;
  if (caught) return;
  for (SavedAction& slot : g_saved) {
    if (slot.signal != 0) continue;
    slot.signal = sig;
    slot.ours = handler;
    slot.before = before;
    install(sig, handler);
    return;
  }
}

}  // namespace

void signals_take(const SessionHandlers& handlers) {
  stack_t stack{};
  stack.ss_sp = g_alternate_stack;
  stack.ss_size = sizeof g_alternate_stack;
  ::sigaltstack(&stack, nullptr);
  for (int sig : kEndingSignals) take(sig, handlers.ending);
  take(SIGTSTP, handlers.stop);
  take(SIGCONT, handlers.resume);
  take(SIGWINCH, handlers.resize);
}

void signals_give_back() {
  for (SavedAction& slot : g_saved) {
    if (slot.signal == 0) continue;
    struct sigaction now {};
    bool still_ours = ::sigaction(slot.signal, nullptr, &now) == 0 &&
                      (now.sa_flags & SA_SIGINFO) == 0 && now.sa_handler == slot.ours;
    if (still_ours) ::sigaction(slot.signal, &slot.before, nullptr);
    slot = SavedAction{};
  }
}

void signal_retake(int sig, void (*handler)(int)) {
  install(sig, handler);
}

void signal_end_by(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(sig);
}

BlockAsyncSignals::BlockAsyncSignals() {
  sigset_t set = async_signals();
  ::sigprocmask(SIG_BLOCK, &set, &old_);
}

BlockAsyncSignals::~BlockAsyncSignals() {
  ::sigprocmask(SIG_SETMASK, &old_, nullptr);
}

}  // namespace qorn::pc::detail
