// The program's own screen on the terminal, and the text of its last picture.
#include "pc/backend/terminal_alternate_screen.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>

namespace qorn::pc::detail {
namespace {

constexpr char kEnterAlternate[] = "\x1b[?1049h";
constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
// Colours reset, and G0 back to ASCII should a signal have cut a picture short in the
// line-drawing set.
constexpr char kResetColours[] = "\x1b[0m\x1b(B";
constexpr char kShowCursor[] = "\x1b[?25h";
constexpr char kLeaveAlternate[] = "\x1b[?1049l";

// The last pictures' texts, two buffers; see last_screen_keep(). Never destroyed: the
// program's way out, run at exit, may come after the destructors of this file's objects.
std::string* const g_last_screens = new std::string[2];
volatile sig_atomic_t g_last_screen = -1;  // which of g_last_screens is current; -1 none

template <std::size_t N>
void append(char* buffer, std::size_t& length, const char (&text)[N]) {
  std::memcpy(buffer + length, text, N - 1);
  length += N - 1;
}

}  // namespace

void tty_write_all(int tty, const char* bytes, std::size_t count) {
  while (count > 0 && tty >= 0) {
    ssize_t n = ::write(tty, bytes, count);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes += n;
    count -= static_cast<std::size_t>(n);
  }
}

void alternate_screen_enter(int tty, bool mouse) {
  char buffer[64];
  std::size_t length = 0;
  append(buffer, length, kEnterAlternate);
  if (mouse) append(buffer, length, kMouseOn);
  tty_write_all(tty, buffer, length);
}

void alternate_screen_set_mouse(int tty, bool on) {
  if (on)
    tty_write_all(tty, kMouseOn, sizeof kMouseOn - 1);
  else
    tty_write_all(tty, kMouseOff, sizeof kMouseOff - 1);
}

void alternate_screen_leave(int tty, bool mouse, int cursor_shape) {
  char buffer[128];
  std::size_t length = 0;
  if (mouse) append(buffer, length, kMouseOff);
  append(buffer, length, kResetColours);
  if (cursor_shape >= 0 && cursor_shape <= 9) {
    char shape[] = "\x1b[0 q";
    shape[2] = static_cast<char>('0' + cursor_shape);
    append(buffer, length, shape);
  }
  append(buffer, length, kShowCursor);
  append(buffer, length, kLeaveAlternate);
  tty_write_all(tty, buffer, length);
}

void last_screen_keep(std::string text) {
  int spare = g_last_screen == 0 ? 1 : 0;
  g_last_screens[spare] = std::move(text);
  // The text is complete in memory before any handler can be pointed at it.
  std::atomic_signal_fence(std::memory_order_release);
  g_last_screen = spare;
}

void last_screen_write(int tty) {
  int index = g_last_screen;
  std::atomic_signal_fence(std::memory_order_acquire);
  if (index < 0) return;
  const std::string& text = g_last_screens[index];
  tty_write_all(tty, text.data(), text.size());
}

void last_screen_forget() {
  g_last_screen = -1;
  std::atomic_signal_fence(std::memory_order_seq_cst);
  std::string().swap(g_last_screens[0]);
  std::string().swap(g_last_screens[1]);
}

}  // namespace qorn::pc::detail
