// EXEC for the emulated PC: another host program run with the terminal lent to it, or with
// its output captured; always from an argument vector, never through a shell.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <qorn/pc/exec.h>
#include <qorn/pc/stdout.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "pc/machine/machine.h"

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
  if (s.new_session) ::setsid();
  place(s.in, 0);
  place(s.out, 1);
  place(s.err, 2);
  ::execve(argv[0], const_cast<char* const*>(argv), envp);
  int error = errno;
  [[maybe_unused]] ssize_t ignored = ::write(report, &error, sizeof error);
  ::_exit(127);
}

// Starts the child; its pid, or -1 with errno set when fork or exec failed.
pid_t start_child(const char* const argv[], child_environment env, const child_setup& setup) {
  if (!argv || !argv[0] || !*argv[0]) {
    errno = EINVAL;
    return -1;
  }
  std::vector<char*> envp = child_environ(env);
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
  if (pid == 0) exec_child(argv, envp.data(), setup, report[1]);
  ::close(report[1]);
  int exec_error = 0;
  ssize_t n;
  do n = ::read(report[0], &exec_error, sizeof exec_error);
  while (n < 0 && errno == EINTR);
  ::close(report[0]);
  if (n == static_cast<ssize_t>(sizeof exec_error)) {
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    errno = exec_error;
    return -1;
  }
  return pid;
}

int wait_child(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return -1;
  return shell_status(status);
}

// The terminal's signals belong to the child while it has the terminal, as in a shell's
// system(): Ctrl-C and Ctrl-\ are its alone, and Ctrl-Z stops it first, so that it gives the
// terminal back before the shell takes it; this program follows it (wait_following_child).
class LeaveSignalsToChild {
 public:
  LeaveSignalsToChild() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int i = 0; i < kCount; ++i) ::sigaction(kSignals[i], &ignore, &old_[i]);
  }
  ~LeaveSignalsToChild() {
    for (int i = 0; i < kCount; ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
  }
  LeaveSignalsToChild(const LeaveSignalsToChild&) = delete;
  LeaveSignalsToChild& operator=(const LeaveSignalsToChild&) = delete;

  // The child gets the signals back as they were.
  void hand_back_in(child_setup& setup) const {
    setup.restore_count = kCount;
    setup.restore_signals = kSignals;
    setup.restore_actions = old_;
  }

 private:
  static constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGTSTP};
  static constexpr int kCount = sizeof kSignals / sizeof kSignals[0];
  struct sigaction old_[kCount] {};
};

// Waits for the child to end. When it stops (Ctrl-Z), this program stops too, so that the
// shell sees the job stopped; when the job is resumed, the child is resumed with it.
int wait_following_child(pid_t pid) {
  int status = 0;
  for (;;) {
    if (::waitpid(pid, &status, WUNTRACED) < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (!WIFSTOPPED(status)) return shell_status(status);
    ::raise(SIGSTOP);
    ::kill(pid, SIGCONT);
  }
}

}  // namespace

int run_with_terminal(const char* const argv[], child_environment env) {
  detail::Machine& m = detail::machine();
  const bool was_live = m.live && m.backend;
  dos_flush();
  if (was_live) {
    detail::present();
    m.backend->suspend();
  }
  int result;
  {
    LeaveSignalsToChild leave;
    child_setup setup;
    leave.hand_back_in(setup);
    pid_t pid = start_child(argv, env, setup);
    int error = errno;
    result = pid < 0 ? -1 : wait_following_child(pid);
    if (pid < 0) errno = error;
  }
  if (was_live) {
    int error = errno;
    m.backend->resume();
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
  output.clear();
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return -1;
  int null_in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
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
  char buffer[4096];
  for (;;) {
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
  return wait_child(pid);
}

}  // namespace qorn::pc
