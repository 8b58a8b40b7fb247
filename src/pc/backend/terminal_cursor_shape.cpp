// The cursor shape the user had before the program, asked of the terminal.
#include "pc/backend/terminal_cursor_shape.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "pc/backend/terminal_alternate_screen.h"

namespace qorn::pc::detail {
namespace {

constexpr char kAskShape[] = "\x1bP$q q\x1b\\";  // DECRQSS for DECSCUSR
constexpr char kAskAttributes[] = "\x1b[c";      // primary device attributes

// Moves the first complete DCS string (ESC P ... ESC \) out of `input` into `found`;
// true when there was one.
bool cut_dcs(std::string& input, std::string& found) {
  std::size_t start = input.find("\x1bP");
  if (start == std::string::npos) return false;
  std::size_t end = input.find("\x1b\\", start + 2);
  if (end == std::string::npos) return false;
  found = input.substr(start, end + 2 - start);
  input.erase(start, end + 2 - start);
  return true;
}

// Removes the first complete device-attributes answer (ESC [ ? ... c); true when found.
bool cut_attributes(std::string& input) {
  std::size_t start = input.find("\x1b[?");
  while (start != std::string::npos) {
    std::size_t at = start + 3;
    while (at < input.size() && ((input[at] >= '0' && input[at] <= '9') || input[at] == ';')) ++at;
    if (at < input.size() && input[at] == 'c') {
      input.erase(start, at + 1 - start);
      return true;
    }
    start = input.find("\x1b[?", start + 1);
  }
  return false;
}

}  // namespace

int cursor_shape_from_reply(const std::string& reply) {
  // ESC P 1 $ r Ps SP q ESC \ ; old xterms say 0 for a valid request, so either is taken.
  if (reply.size() < 9 || reply.compare(0, 2, "\x1bP") != 0) return -1;
  if (reply[2] != '0' && reply[2] != '1') return -1;
  if (reply.compare(3, 2, "$r") != 0) return -1;
  std::size_t at = 5;
  int value = 0;
  bool digits = false;
  while (at < reply.size() && reply[at] >= '0' && reply[at] <= '9' && value < 100) {
    value = value * 10 + (reply[at++] - '0');
    digits = true;
  }
  if (reply.compare(at, std::string::npos, " q\x1b\\") != 0) return -1;
  if (!digits) value = 0;
  return value <= 6 ? value : -1;
}

int ask_cursor_shape(int tty, int limit_ms, std::string& other_input) {
  using Clock = std::chrono::steady_clock;
  tty_write_all(tty, kAskShape, sizeof kAskShape - 1);
  tty_write_all(tty, kAskAttributes, sizeof kAskAttributes - 1);
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limit_ms);
  std::string input;
  std::string dcs;
  int shape = -1;
  bool answered = false;
  while (!answered) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) break;
    pollfd fd{tty, POLLIN, 0};
    int ready = ::poll(&fd, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[256];
    ssize_t n = ::read(tty, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    input.append(buffer, static_cast<std::size_t>(n));
    while (cut_dcs(input, dcs))
      if (shape < 0) shape = cursor_shape_from_reply(dcs);
    // The attributes answer comes after the shape's, from a terminal that knows DECRQSS.
    answered = cut_attributes(input);
  }
  other_input += input;
  return shape;
}

}  // namespace qorn::pc::detail
