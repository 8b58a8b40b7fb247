// Where the emulated standard output goes:
//   direct    to fd 1 through stdio: before the screen is live, after it is given back,
//             and beside a screen that is not on a terminal (the headless runner);
//   teletype  onto the screen at the BIOS cursor, while the live screen owns the
//             terminal that fd 1 is;
//   held      in memory while the live screen is on a terminal and fd 1 is something
//             else: a pipe's reader may well write to this same terminal, over the
//             picture. The bytes go to fd 1 once the terminal is given back, on every way
//             out (exit, or a signal's way out through write_held_stdout()); a regular
//             file gets them before each wait for a key as well.
// While the screen is live, what the program writes to fd 1 itself (printf, std::cout) is
// captured (stdout_capture.h) and joins this route at each of the PC's calls, in order with
// what goes through dos_write.
#pragma once

#include <atomic>
#include <cstddef>

namespace qorn::pc::detail {

using TeletypeSink = void (*)(const char* bytes, std::size_t count);

// Bytes kept for fd 1, readable by a signal handler at any moment: a handler sees
// either the bytes before an append or after it, never a freed buffer.
class HeldOutput {
 public:
  HeldOutput() = default;
  HeldOutput(const HeldOutput&) = delete;
  HeldOutput& operator=(const HeldOutput&) = delete;

  void append(const char* bytes, std::size_t count);
  // Writes everything held to `fd` and empties the buffer; false when a write failed
  // (the bytes are dropped then: fd will not take them). Async-signal-safe.
  bool write_out(int fd);
  bool empty() const { return size_.load() == 0; }

 private:
  std::atomic<char*> data_{nullptr};
  std::atomic<std::size_t> size_{0};
  std::size_t capacity_ = 0;
};

struct StdoutRoute {
  TeletypeSink sink = nullptr;  // teletype when set
  bool hold = false;            // held when set (and no sink)
  HeldOutput held;
  int write_error = 0;       // the first failure writing fd 1, reported when the program ends
  bool fd1_is_file = false;  // a regular file: it gets what is held before each wait for a key
};

// The PC's route of standard output (held by its owner, pc.cpp).
StdoutRoute& stdout_route();

// Teletype output into `sink`.
void route_stdout_to_screen(TeletypeSink sink);
// Held output.
void route_stdout_held();
// Direct output; whatever was held is written first.
void route_stdout_direct();
// Passes what the program wrote to fd 1 while it was captured on along the route: onto the
// screen, or held. Each of the PC's calls does this first, so that the output lands in order
// with the PC's own and where the cursor then was.
void sync_stdout();
// Writes the held bytes to fd 1 now (before a wait for a key, with fd 1 a file).
void write_held_stdout_now();
// The same from a signal's way out, once the terminal is given back. Async-signal-safe.
void write_held_stdout_from_signal();
// At exit: flushes stdio and, when any write to fd 1 failed, says so on standard error
// and ends the program with status 1: output that could not be written (a full disk, a
// closed pipe with SIGPIPE ignored) must not end as a success.
void check_stdout_written();

}  // namespace qorn::pc::detail
