// fd 1 and fd 2 taken into in-memory files while the screen is live (see stdout_capture.h).
#include "pc/dos/stdout_capture.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "pc/backend/terminal_signals.h"

namespace qorn::pc::detail {
namespace {

// One descriptor taken: the host's own kept aside, and the file the program now writes to.
// The program's writes append to the file; the reader goes by its own offset (pread), so the
// two never disturb each other, and a signal handler can read from where the drain stopped.
struct Taken {
  int fd = -1;
  int saved = -1;
  int file = -1;
  std::atomic<off_t> consumed{0};
  off_t released = 0;  // memory given back below this offset
};

struct Capture {
  std::atomic<bool> active{false};
  Taken out;
  Taken err;
};

// Reachable from signal handlers and from the last exit handler: never destroyed.
constinit Capture g_capture;

// The memory given back behind the reader once this much has been read.
constexpr off_t kReleaseStep = 1 << 20;

int open_memory_file(const char* name) {
  int file = ::memfd_create(name, MFD_CLOEXEC);
  if (file < 0) file = ::open("/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  return file;
}

bool take(Taken& t, int fd, const char* name) {
  int file = open_memory_file(name);
  if (file < 0) return false;
  int saved = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
  if (saved < 0 || ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) | O_APPEND) < 0 ||
      ::dup2(file, fd) < 0) {
    if (saved >= 0) ::close(saved);
    ::close(file);
    return false;
  }
  t.fd = fd;
  t.saved = saved;
  t.file = file;
  t.consumed.store(0);
  t.released = 0;
  return true;
}

void give_back(Taken& t) {
  if (t.saved < 0) return;
  ::dup2(t.saved, t.fd);
  ::close(t.saved);
  t.saved = -1;
}

// Writes everything of t's file not yet read to `to`. Async-signal-safe.
void copy_rest(Taken& t, int to) {
  if (t.file < 0) return;
  char buffer[4096];
  for (;;) {
    off_t at = t.consumed.load();
    ssize_t n = ::pread(t.file, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    for (ssize_t done = 0; done < n;) {
      ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) break;  // the descriptor takes no more: what is left is dropped
      done += w;
    }
    t.consumed.store(at + n);
  }
}

void release_read(Taken& t) {
  off_t upto = t.consumed.load() & ~static_cast<off_t>(4095);
  if (upto - t.released < kReleaseStep) return;
  if (::fallocate(t.file, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, upto) == 0)
    t.released = upto;
}

void close_file(Taken& t) {
  if (t.file < 0) return;
  int file = t.file;
  t.file = -1;
  ::close(file);
}

}  // namespace

bool capture_start(bool hold_stderr) {
  Capture& c = g_capture;
  if (c.active.load()) return true;
  std::fflush(stdout);
  BlockAsyncSignals hold;
  if (!take(c.out, 1, "qorn-stdout")) return false;
  if (hold_stderr && !take(c.err, 2, "qorn-stderr")) c.err.file = -1;
  // DOS's console output is unbuffered: each printf shows at once, and none waits in stdio.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  c.active.store(true);
  return true;
}

bool capture_active() {
  return g_capture.active.load(std::memory_order_relaxed);
}

void capture_drain(CapturedSink sink) {
  Capture& c = g_capture;
  if (!c.active.load()) return;
  // The writers share the file's offset, which their appends leave at its end: where it is
  // no further than what was read, nothing came (a cheaper question than a read).
  off_t end = ::lseek(c.out.file, 0, SEEK_CUR);
  if (end >= 0 && end <= c.out.consumed.load()) return;
  std::optional<BlockAsyncSignals> hold;
  char buffer[4096];
  for (;;) {
    off_t at = c.out.consumed.load();
    ssize_t n = ::pread(c.out.file, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    // Signals wait from here: what the sink took is marked read before one can look.
    if (!hold) {
      hold.emplace();
      continue;
    }
    sink(buffer, static_cast<std::size_t>(n));
    c.out.consumed.store(at + n);
  }
  if (hold) release_read(c.out);
}

void capture_stop() {
  Capture& c = g_capture;
  if (!c.active.load()) return;
  std::fflush(stdout);
  BlockAsyncSignals hold;
  give_back(c.out);
  copy_rest(c.out, 1);
  close_file(c.out);
  give_back(c.err);
  c.active.store(false);
  std::setvbuf(stdout, nullptr, ::isatty(1) ? _IOLBF : _IOFBF, BUFSIZ);
}

void capture_write_held_stderr() {
  Capture& c = g_capture;
  if (c.active.load() || c.err.file < 0) return;
  BlockAsyncSignals hold;
  copy_rest(c.err, 2);
  close_file(c.err);
}

bool capture_holds_stderr() {
  return g_capture.active.load() && g_capture.err.saved >= 0;
}

int capture_real_stdout() {
  const Capture& c = g_capture;
  return c.active.load() && c.out.saved >= 0 ? c.out.saved : 1;
}

void capture_restore_from_signal() {
  Capture& c = g_capture;
  if (!c.active.load()) return;
  if (c.out.saved >= 0) ::dup2(c.out.saved, 1);
  if (c.err.saved >= 0) ::dup2(c.err.saved, 2);
}

void capture_write_pending_from_signal() {
  Capture& c = g_capture;
  copy_rest(c.out, 1);
  copy_rest(c.err, 2);
}

}  // namespace qorn::pc::detail
