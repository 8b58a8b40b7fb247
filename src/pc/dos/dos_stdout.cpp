// The emulated DOS standard output, and its route (see stdout_route.h).
#include <errno.h>
#include <unistd.h>

#include <qorn/pc/stdout.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/backend/terminal_signals.h"
#include "pc/base/formatted_text.h"
#include "pc/dos/stdout_capture.h"
#include "pc/dos/stdout_route.h"

namespace qorn::pc {
namespace detail {
namespace {

StdoutRoute& route() {
  return stdout_route();
}

void note_write_error(int error) {
  if (route().write_error == 0) route().write_error = error != 0 ? error : EIO;
}

// Writes all of bytes to fd; false when a write failed. Async-signal-safe.
bool write_fully(int fd, const char* bytes, std::size_t left) {
  while (left > 0) {
    ssize_t n = ::write(fd, bytes, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Where the captured bytes go: the route as dos_write takes it, minus stdio, which is what
// they came through.
void pass_captured(const char* bytes, std::size_t count) {
  StdoutRoute& r = route();
  if (r.sink) {
    r.sink(bytes, count);
  } else if (r.hold) {
    r.held.append(bytes, count);
  } else if (!write_fully(capture_real_stdout(), bytes, count)) {
    note_write_error(errno);
  }
}

}  // namespace

void HeldOutput::append(const char* bytes, std::size_t count) {
  std::size_t size = size_.load();
  if (count > capacity_ - size) {
    std::size_t capacity = std::max<std::size_t>(4096, 2 * (size + count));
    char* fresh = new char[capacity];
    char* old = data_.load();
    if (size > 0) std::memcpy(fresh, old, size);
    // The handler follows the new buffer before the old one is freed.
    data_.store(fresh);
    capacity_ = capacity;
    delete[] old;
  }
  std::memcpy(data_.load() + size, bytes, count);
  size_.store(size + count);
}

bool HeldOutput::write_out(int fd) {
  bool written = write_fully(fd, data_.load(), size_.load());
  size_.store(0);
  return written;
}

void route_stdout_to_screen(TeletypeSink sink) {
  if (!route().sink && !route().hold) dos_flush();
  route().hold = false;
  route().sink = sink;
}

void route_stdout_held() {
  if (!route().sink && !route().hold) dos_flush();
  route().sink = nullptr;
  route().hold = true;
}

void route_stdout_direct() {
  write_held_stdout_now();
  route().sink = nullptr;
  route().hold = false;
}

void sync_stdout() {
  if (capture_active()) capture_drain(pass_captured);
}

void write_held_stdout_now() {
  // A signal's way out writes what is held as well: not both.
  BlockAsyncSignals hold;
  if (!route().held.empty() && !route().held.write_out(capture_real_stdout()))
    note_write_error(errno);
}

void write_held_stdout_from_signal() {
  int saved_errno = errno;
  // fd 1 and fd 2 back first; then what was held, older than what fd 1 still has unread.
  capture_restore_from_signal();
  stdout_route().held.write_out(1);
  capture_write_pending_from_signal();
  errno = saved_errno;
}

void check_stdout_written() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) note_write_error(errno);
  if (route().write_error == 0) return;
  std::fprintf(stderr, "%s: write error: %s\n", program_invocation_short_name,
               std::strerror(route().write_error));
  ::_exit(1);
}

}  // namespace detail

void dos_write(const char* bytes, std::size_t count) {
  if (!bytes || count == 0) return;
  detail::sync_stdout();
  detail::StdoutRoute& route = detail::route();
  if (route.sink)
    route.sink(bytes, count);
  else if (route.hold)
    route.held.append(bytes, count);
  else if (std::fwrite(bytes, 1, count, stdout) != count)
    detail::note_write_error(errno);
}

void dos_flush() {
  detail::StdoutRoute& route = detail::route();
  if (!route.sink && !route.hold && std::fflush(stdout) != 0) detail::note_write_error(errno);
}

int dos_printf(const char* format, ...) {
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  detail::FormattedText formatted(format, args);
  va_end(args);
  dos_write(formatted.text(), formatted.size());
  return formatted.length();
}

int dos_puts(const char* text) {
  if (!text) return -1;
  dos_write(text, std::strlen(text));
  dos_write("\n", 1);
  return 1;
}

int dos_putchar(int c) {
  char byte = static_cast<char>(c);
  dos_write(&byte, 1);
  return static_cast<unsigned char>(byte);
}

}  // namespace qorn::pc
