// EXEC for the emulated PC: another host program run with the terminal lent to it, or with
// its output captured; always from an argument vector, never through a shell.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <qorn/pc/exec.h>
#include <qorn/pc/stdout.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "pc/backend/terminal_signals.h"
#include "pc/dos/stdout_capture.h"
#include "pc/dos/stdout_route.h"
#include "pc/machine/machine.h"
#include "pc/mouse/mouse_driver.h"

extern char** environ;

namespace qorn::pc {
namespace {

bool same_name(const char* entry, const char* change) {
  std::size_t n = std::strcspn(change, "=");
  return std::strncmp(entry, change, n) == 0 && entry[n] == '=';
}

// The parent's environment with the changes applied; the texts stay the callers'.
std::vector<char*> child_environ(child_environment env) {
  std::vector<char*> result;
  for (char** entry = environ; entry && *entry; ++entry) {
    bool changed = false;
    for (child_environment change = env; change && *change; ++change)
      if (same_name(*entry, *change)) changed = true;
    if (!changed) result.push_back(*entry);
  }
  for (child_environment change = env; change && *change; ++change)
    if (std::strchr(*change, '=')) result.push_back(const_cast<char*>(*change));
  result.push_back(nullptr);
  return result;
}

int shell_status(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 255;
}

// What happens in the child between fork and exec, with only async-signal-safe calls: the
// signals this program set aside for the wait put back as it found them, an empty signal
// mask, the given descriptors in place, then the program. When the exec fails its errno goes
// to the parent through `report`, which the exec closes.
struct child_setup {
  int in = -1, out = -1, err = -1;  // -1: keep the parent's
  bool new_session = false;
  int terminal = -1;      // the terminal the child gets as its foreground process group; -1 none
  pid_t parent = 0;       // the child ends when this process does
  int restore_count = 0;  // signals and the actions they had before the wait
  const int* restore_signals = nullptr;
  const struct sigaction* restore_actions = nullptr;
};

// fd as the child's descriptor `target`, kept open across the exec.
void place(int fd, int target) {
  if (fd < 0) return;
  if (fd == target)
    ::fcntl(fd, F_SETFD, 0);
  else
    ::dup2(fd, target);
}

[[noreturn]] void exec_child(const char* const argv[], char* const envp[], const child_setup& s,
                             int report) {
  // A handler becomes the default at the exec; what was ignored stays ignored, as it would
  // for any child.
  for (int i = 0; i < s.restore_count; ++i)
    ::sigaction(s.restore_signals[i], &s.restore_actions[i], nullptr);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  // Whatever way this program ends, the child is told (a kill -9 leaves no time to do more).
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (::getppid() != s.parent) ::_exit(127);
  if (s.new_session) {
    ::setsid();
  } else {
    // A process group of its own, which can be ended whole, is the terminal's foreground
    // group: the terminal's signals (Ctrl-C, Ctrl-Z) are the child's alone. Set here and in
    // the parent, so that neither waits on the other.
    ::setpgid(0, 0);
    if (s.terminal >= 0) {
      sigset_t ttou;
      sigemptyset(&ttou);
      sigaddset(&ttou, SIGTTOU);
      ::sigprocmask(SIG_BLOCK, &ttou, nullptr);
      ::tcsetpgrp(s.terminal, ::getpid());
    }
  }
  place(s.in, 0);
  place(s.out, 1);
  place(s.err, 2);
  ::execve(argv[0], const_cast<char* const*>(argv), envp);
  int error = errno;
  [[maybe_unused]] ssize_t ignored = ::write(report, &error, sizeof error);
  ::_exit(127);
}

// Makes `pgrp` the terminal's foreground process group, from the background if need be
// (SIGTTOU held, as a shell does). Async-signal-safe.
void lend_foreground(int tty, pid_t pgrp) {
  sigset_t ttou, old;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  ::sigprocmask(SIG_BLOCK, &ttou, &old);
  ::tcsetpgrp(tty, pgrp);
  ::sigprocmask(SIG_SETMASK, &old, nullptr);
}

// The child running now, for the way out of a signal: it is ended and waited for before
// this program ends, so that it never outlives it.
struct RunningChild {
  volatile sig_atomic_t pid = 0;      // also its process group
  volatile sig_atomic_t tty = -1;     // the terminal lent to it, or -1
  volatile sig_atomic_t give_up = 0;  // Ctrl-C while waiting for a captured child
  struct sigaction old[NSIG];         // the actions replaced while it runs
};
RunningChild running;

// The signals whose default is to end the program and that come from outside.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                                  SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ};

// How long an ended child may take to give the terminal back before it is killed.
constexpr int kChildGraceMs = 2000;
// How often a captured child's waiter asks whether to give up.
constexpr int kGiveUpPollMs = 50;

void sleep_ms(long ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
  }
}

// Ends the child's whole process group with `sig` and waits for it: killed outright when it
// has not ended within the grace time. True when it had to be killed, so that whatever it
// had set up on the terminal is still there. Async-signal-safe.
bool end_child(pid_t pid, int sig, int* status) {
  ::kill(-pid, sig);
  ::kill(-pid, SIGCONT);  // a stopped child must run to end
  for (int waited = 0; waited < kChildGraceMs; waited += 10) {
    pid_t r = ::waitpid(pid, status, WNOHANG);
    if (r == pid || (r < 0 && errno != EINTR)) return false;
    sleep_ms(10);
  }
  ::kill(-pid, SIGKILL);
  while (::waitpid(pid, status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

// Puts the terminal back as the user had it, after a child that was killed with it.
void reset_terminal(int tty, const termios& saved) {
  static const char kReset[] =
      "\x1b[?1000l\x1b[?1002l\x1b[?1003l\x1b[?1006l\x1b[?1016l\x1b[0m\x1b[?25h\x1b[?1049l";
  [[maybe_unused]] ssize_t ignored = ::write(tty, kReset, sizeof kReset - 1);
  ::tcsetattr(tty, TCSADRAIN, &saved);
}

termios user_termios{};  // the terminal's settings when it was lent to the child

// An ending signal while a child runs: the child is ended first (with the same signal when it
// is one it would take from the terminal), the terminal taken back, then the action this
// program had for the signal runs, which ends it.
void on_ending_signal_with_child(int sig) {
  int saved_errno = errno;
  pid_t pid = running.pid;
  int tty = running.tty;
  if (pid > 0) {
    int forward = sig == SIGHUP || sig == SIGINT ? sig : SIGTERM;
    int status;
    bool killed = end_child(pid, forward, &status);
    running.pid = 0;
    if (tty >= 0) {
      lend_foreground(tty, ::getpgrp());
      if (killed) reset_terminal(tty, user_termios);
    }
  }
  const struct sigaction& old = running.old[sig];
  if (old.sa_handler != SIG_DFL && old.sa_handler != SIG_IGN) {
    errno = saved_errno;
    if (old.sa_flags & SA_SIGINFO)
      old.sa_sigaction(sig, nullptr, nullptr);
    else
      old.sa_handler(sig);
  }
  // The program's own handler returned, or there was none: the signal ends it.
  detail::signal_end_by(sig);
  errno = saved_errno;
}

void on_interrupt_give_up(int) {
  running.give_up = 1;
}

// For the lifetime of a child: the ending signals (those not ignored) end it with this
// program; with `interrupt_gives_up`, Ctrl-C only ends the child.
class GuardChild {
 public:
  explicit GuardChild(bool interrupt_gives_up) {
    running.give_up = 0;
    struct sigaction guard {};
    guard.sa_handler = on_ending_signal_with_child;
    sigfillset(&guard.sa_mask);
    for (int sig : kEndingSignals) {
      struct sigaction old {};
      ::sigaction(sig, nullptr, &old);
      if (old.sa_handler == SIG_IGN) continue;
      struct sigaction mine = guard;
      if (sig == SIGINT && interrupt_gives_up) {
        mine.sa_handler = on_interrupt_give_up;
        sigemptyset(&mine.sa_mask);
      }
      ::sigaction(sig, &mine, &running.old[sig]);
      taken_[count_++] = sig;
    }
  }
  ~GuardChild() {
    for (int i = 0; i < count_; ++i) ::sigaction(taken_[i], &running.old[taken_[i]], nullptr);
    running.pid = 0;
    running.tty = -1;
  }
  GuardChild(const GuardChild&) = delete;
  GuardChild& operator=(const GuardChild&) = delete;

  // The child's signal actions as this program had them before the guard.
  const struct sigaction* before(int sig) const { return &running.old[sig]; }

 private:
  int taken_[sizeof kEndingSignals / sizeof kEndingSignals[0]] = {};
  int count_ = 0;
};

// Starts the child; its pid, or -1 with errno set when fork or exec failed.
pid_t start_child(const char* const argv[], child_environment env, const child_setup& setup) {
  if (!argv || !argv[0] || !*argv[0]) {
    errno = EINVAL;
    return -1;
  }
  std::vector<char*> envp = child_environ(env);
  child_setup with_parent = setup;
  with_parent.parent = ::getpid();
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  pid_t pid = ::fork();
  if (pid < 0) {
    int error = errno;
    ::close(report[0]);
    ::close(report[1]);
    errno = error;
    return -1;
  }
  if (pid == 0) exec_child(argv, envp.data(), with_parent, report[1]);
  running.pid = pid;
  if (!setup.new_session) {
    ::setpgid(pid, pid);
    if (setup.terminal >= 0) lend_foreground(setup.terminal, pid);
  }
  ::close(report[1]);
  int exec_error = 0;
  ssize_t n;
  do n = ::read(report[0], &exec_error, sizeof exec_error);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof exec_error)) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    running.pid = 0;
    if (setup.terminal >= 0) lend_foreground(setup.terminal, ::getpgrp());
    errno = exec_error;
    return -1;
  }
  return pid;
}

// Ctrl-Z belongs to the child while it has the terminal: it stops the child first, so that
// the child gives the terminal back before the shell takes it; this program follows it
// (wait_following_child). A kill -TSTP from outside is not a reason to leave the child.
class LeaveStopToChild {
 public:
  LeaveStopToChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGTSTP, &ignore, &old_);
  }
  ~LeaveStopToChild() { ::sigaction(SIGTSTP, &old_, nullptr); }
  LeaveStopToChild(const LeaveStopToChild&) = delete;
  LeaveStopToChild& operator=(const LeaveStopToChild&) = delete;

  // The child gets the signal back as it was.
  void hand_back_in(child_setup& setup) const {
    setup.restore_count = 1;
    setup.restore_signals = &kSignal;
    setup.restore_actions = &old_;
  }

 private:
  static constexpr int kSignal = SIGTSTP;
  struct sigaction old_ {};
};

// Waits for the child to end. When it stops (Ctrl-Z), this program takes the terminal back
// and stops too, so that the shell sees the job stopped; when the job is resumed, the
// terminal goes back to the child and the child is resumed with it.
int wait_following_child(pid_t pid, int tty) {
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (!WIFSTOPPED(status)) break;
    if (tty >= 0) lend_foreground(tty, ::getpgrp());
    ::raise(SIGSTOP);
    if (tty >= 0 && ::tcgetpgrp(tty) == ::getpgrp()) lend_foreground(tty, pid);
    ::kill(-pid, SIGCONT);
  }
  if (tty >= 0) lend_foreground(tty, ::getpgrp());
  return shell_status(status);
}

// The terminal to lend a child: this program's controlling terminal when this program is its
// foreground process group, else -1 (the child then runs without it, as a background job's
// would).
int terminal_to_lend() {
  int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty < 0) return -1;
  if (::tcgetpgrp(tty) != ::getpgrp()) {
    ::close(tty);
    return -1;
  }
  return tty;
}

}  // namespace

int run_with_terminal(const char* const argv[], child_environment env) {
  detail::Machine& m = detail::machine();
  const bool was_live = m.live && m.backend;
  dos_flush();
  // The child writes to the program's own fd 1 and fd 2, not into the capture.
  const bool was_captured = detail::capture_active();
  const bool held_stderr = detail::capture_holds_stderr();
  if (was_live) {
    detail::present();
    detail::capture_stop();
    m.backend->suspend();
    detail::capture_write_held_stderr();
  }
  int result;
  {
    const int tty = terminal_to_lend();
    if (tty >= 0) ::tcgetattr(tty, &user_termios);
    GuardChild guard(false);
    LeaveStopToChild leave;
    child_setup setup;
    leave.hand_back_in(setup);
    setup.terminal = tty;
    running.tty = tty;
    pid_t pid = start_child(argv, env, setup);
    int error = errno;
    result = pid < 0 ? -1 : wait_following_child(pid, tty);
    if (pid < 0) errno = error;
    running.pid = 0;
    running.tty = -1;
    if (tty >= 0) ::close(tty);
  }
  if (was_live) {
    int error = errno;
    m.backend->resume();
    if (was_captured) detail::capture_start(held_stderr);
    // Buttons let go while the child had the mouse never reached this program's driver.
    detail::mouse_driver_release_buttons();
    // The terminal's contents are the child's: everything is sent again.
    m.presented.valid = false;
    m.screen_touched = true;
    detail::present();
    errno = error;
  }
  return result;
}

std::string sibling_program(const char* name) {
  if (!name || !*name || std::strchr(name, '/')) return {};
  char self[4096];
  ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  std::string path(self, static_cast<std::size_t>(n));
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  return path.substr(0, slash + 1) + name;
}

int run_with_output(const char* const argv[], std::string& output, child_environment env) {
  return run_with_output(argv, output, env, nullptr);
}

int run_with_output(const char* const argv[], std::string& output, child_environment env,
                    bool (*give_up)()) {
  output.clear();
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
  int null_in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  GuardChild guard(true);
  child_setup setup;
  setup.in = null_in;
  setup.out = pipe_fds[1];
  setup.err = pipe_fds[1];
  setup.new_session = true;
  pid_t pid = start_child(argv, env, setup);
  int error = errno;
  ::close(pipe_fds[1]);
  if (null_in >= 0) ::close(null_in);
  if (pid < 0) {
    ::close(pipe_fds[0]);
    errno = error;
    return -1;
  }
  bool cut = false;
  int given_up = 0;  // the signal the child was ended with, 0 while it runs on its own
  char buffer[4096];
  for (;;) {
    if (!given_up && (running.give_up || (give_up && give_up()))) {
      given_up = running.give_up ? SIGINT : SIGTERM;
      break;
    }
    pollfd p{pipe_fds[0], POLLIN, 0};
    int ready = ::poll(&p, 1, kGiveUpPollMs);
    if (ready <= 0) continue;  // time to ask again, or a signal
    ssize_t n = ::read(pipe_fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    std::size_t room = kCapturedOutputLimit - output.size();
    std::size_t take = static_cast<std::size_t>(n) < room ? static_cast<std::size_t>(n) : room;
    output.append(buffer, take);
    if (take < static_cast<std::size_t>(n)) cut = true;
  }
  ::close(pipe_fds[0]);
  if (cut) {
    if (!output.empty() && output.back() != '\n') output += '\n';
    output += "[output cut at 1 MiB]\n";
  }
  if (given_up) {
    int status = 0;
    end_child(pid, given_up, &status);
    running.pid = 0;
    return shell_status(status);
  }
  // The output is closed; a child that goes on without it is waited for as long as it takes,
  // but can still be given up.
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      running.pid = 0;
      return shell_status(status);
    }
    if (r < 0 && errno != EINTR) {
      running.pid = 0;
      return -1;
    }
    if (running.give_up || (give_up && give_up())) {
      end_child(pid, running.give_up ? SIGINT : SIGTERM, &status);
      running.pid = 0;
      return shell_status(status);
    }
    sleep_ms(kGiveUpPollMs);
  }
}

}  // namespace qorn::pc
