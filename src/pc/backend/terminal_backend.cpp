// The back end on the real controlling terminal: the emulated screen drawn by
// our ANSI writer, keys and mouse reports read by our input parser.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pc/backend/ansi_writer.h"
#include "pc/backend/backend.h"
#include "pc/backend/input_parser.h"
#include "pc/backend/screen_dump.h"
#include "pc/backend/terminal_caps.h"
#include "pc/backend/terminal_session.h"

namespace qorn::pc {
namespace {

// The final screen as text into the file QORN_LAST_SCREEN names (replaced); true when the
// variable is set, so that nothing goes onto the terminal's normal screen.
bool write_last_screen_file(const ScreenImage& image) {
  const char* path = std::getenv("QORN_LAST_SCREEN");
  if (!path || !*path) return false;
  std::string text = detail::image_as_text(image);
  int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return true;
  [[maybe_unused]] ssize_t ignored = ::write(fd, text.data(), text.size());
  ::close(fd);
  return true;
}

using Clock = std::chrono::steady_clock;

// How long an Esc waits for the rest of a sequence before it counts as the key: ESCDELAY
// milliseconds, as curses programs take it (a slow link needs more), else a short default,
// which a person pressing Esc does not notice.
constexpr int kDefaultEscapeDelayMs = 25;
constexpr int kLongestEscapeDelayMs = 10000;

std::chrono::milliseconds escape_delay_from_environment() {
  const char* text = std::getenv("ESCDELAY");
  if (!text || !*text) return std::chrono::milliseconds(kDefaultEscapeDelayMs);
  char* end = nullptr;
  errno = 0;
  long ms = std::strtol(text, &end, 10);
  if (*end != 0 || errno != 0 || ms < 0) return std::chrono::milliseconds(kDefaultEscapeDelayMs);
  return std::chrono::milliseconds(std::min<long>(ms, kLongestEscapeDelayMs));
}

// How long the start of a mouse report waits for its rest, at the least: no key begins that
// way, and a slow link may cut a report anywhere.
constexpr auto kMouseReportDelay = std::chrono::milliseconds(500);

class TerminalBackend final : public Backend {
 public:
  ~TerminalBackend() override { close(); }

  bool open() override;
  void close() override;
  void suspend() override;
  void resume() override;
  void present(const ScreenImage& image) override;
  bool wait_input(int timeout_ms) override;
  bool next_event(InputEvent& event) override;
  void set_mouse_reporting(bool on) override;
  void bell() override;
  bool owns_stdout() const override { return owns_stdout_; }
  bool has_mouse() const override { return terminal_reports_mouse(); }
  bool holds_stdout() const override { return true; }

 private:
  void read_size();
  void use_pixel_reports();
  // What the terminal said about itself among the keys: its keyboard protocol, the cursor
  // shape the user had.
  void take_terminal_answers();
  void redraw();
  void take_wakeups();
  // Keys typed while the session asked the terminal its cursor shape.
  void take_early_input();
  void read_terminal(short poll_events);
  bool fits() const { return term_cols_ >= image_.cols && term_rows_ >= image_.rows; }
  // While the terminal is too small for the picture, keys wait (unread in the terminal, or
  // in the parser's queue): the user cannot see what they would choose.
  bool holding_keys() const { return !fits(); }
  // Bytes held back (an Esc, half a sequence) have waited long enough for the rest.
  Clock::duration partial_delay() const {
    if (parser_.partial_is_mouse_report())
      return std::max<Clock::duration>(escape_delay_, kMouseReportDelay);
    return escape_delay_;
  }
  bool partial_expired() const {
    return parser_.has_partial() && Clock::now() >= partial_since_ + partial_delay();
  }

  int tty_ = -1;
  bool open_ = false;
  bool owns_stdout_ = false;
  bool hung_up_ = false;
  bool suspended_ = false;  // the terminal lent to another program (suspend())
  detail::AnsiWriter writer_;
  detail::TerminalKeys keys_;
  detail::InputParser parser_;
  // The picture the program last presented, a view of the caller's copy (see present()).
  ScreenImage image_;
  bool have_image_ = false;
  int term_cols_ = 0;
  int term_rows_ = 0;
  int cell_width_ = 0;  // pixels, when the terminal says
  int cell_height_ = 0;
  bool mouse_on_ = false;
  bool pixel_question_asked_ = false;
  bool pixels_on_ = false;  // mouse reports in pixels (mode 1016)
  bool notice_shown_ = false;
  Clock::time_point partial_since_;
  std::chrono::milliseconds escape_delay_{kDefaultEscapeDelayMs};
};

long long to_ms(Clock::duration d) {
  return std::chrono::ceil<std::chrono::milliseconds>(d).count();
}

bool TerminalBackend::open() {
  if (open_) return true;
  tty_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_ < 0) {
    std::fprintf(stderr, "%s: cannot use the terminal /dev/tty: %s\n",
                 program_invocation_short_name, std::strerror(errno));
    return false;
  }
  std::string error;
  detail::TerminalCaps caps;
  detail::TerminalInput input;
  if (!detail::read_terminal_caps(std::getenv("TERM"), tty_, caps, input, error)) {
    std::fprintf(stderr, "%s: cannot show its screen: %s.\n", program_invocation_short_name,
                 error.c_str());
    ::close(tty_);
    tty_ = -1;
    return false;
  }
  caps.utf8 = detail::locale_is_utf8();
  writer_.set_caps(caps);
  keys_ = std::move(input.keys);
  detail::session_set_keyboard_modes(input.keypad_on, input.keypad_off, input.xterm,
                                     input.meta_mode,
                                     detail::terminal_family(std::getenv("TERM")) != "linux");
  if (!detail::session_open(tty_, error)) {
    std::fprintf(stderr, "%s: cannot use the terminal /dev/tty: %s\n",
                 program_invocation_short_name, error.c_str());
    ::close(tty_);
    tty_ = -1;
    return false;
  }
  // fd 1 is this display when it is the controlling terminal itself (an fd opened
  // through /dev/tty has the device number of /dev/tty, not of the terminal behind it).
  owns_stdout_ = ::isatty(1) && ::tcgetsid(1) == ::getsid(0);
  open_ = true;
  hung_up_ = false;
  parser_ = detail::InputParser(keys_);
  mouse_on_ = pixel_question_asked_ = pixels_on_ = false;
  take_early_input();
  escape_delay_ = escape_delay_from_environment();
  have_image_ = false;
  notice_shown_ = false;
  writer_.invalidate();
  read_size();
  return true;
}

void TerminalBackend::close() {
  if (!open_) return;
  open_ = false;
  // What the program last showed stays above the prompt, as it would on the PC; or goes to
  // the file that QORN_LAST_SCREEN names, as text, for a program that started this one and
  // shows it in its own way.
  std::string last_screen;
  if (have_image_ && !write_last_screen_file(image_))
    last_screen = detail::final_screen_text(image_, writer_.caps());
  detail::session_close(last_screen);
  ::close(tty_);
  tty_ = -1;
  suspended_ = false;
}

void TerminalBackend::suspend() {
  if (!open_ || suspended_) return;
  detail::session_close(std::string());
  suspended_ = true;
}

void TerminalBackend::resume() {
  if (!open_ || !suspended_) return;
  std::string error;
  if (!detail::session_open(tty_, error)) {
    // The terminal went away while it was lent: end the way a hang-up would.
    std::fprintf(stderr, "%s: cannot use the terminal /dev/tty again: %s\n",
                 program_invocation_short_name, error.c_str());
    hung_up_ = true;
    ::raise(SIGHUP);
    return;
  }
  suspended_ = false;
  parser_ = detail::InputParser(keys_);
  take_early_input();
  writer_.invalidate();
  notice_shown_ = false;
  read_size();
  // Mouse reporting as it was; whether the terminal reports pixels is asked afresh.
  if (mouse_on_) {
    pixel_question_asked_ = pixels_on_ = false;
    set_mouse_reporting(true);
  }
  redraw();
}

void TerminalBackend::read_size() {
  winsize size{};
  if (::ioctl(tty_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    term_cols_ = size.ws_col;
    term_rows_ = size.ws_row;
    cell_width_ = size.ws_xpixel / size.ws_col;
    cell_height_ = size.ws_ypixel / size.ws_row;
    if (pixels_on_) parser_.set_pixel_cells(cell_width_, cell_height_);
  } else {
    // A terminal that will not say its size is taken to be large enough.
    term_cols_ = 1 << 15;
    term_rows_ = 1 << 15;
    cell_width_ = cell_height_ = 0;
  }
}

void TerminalBackend::redraw() {
  if (!detail::session_live()) {
    writer_.invalidate();
    notice_shown_ = false;
    return;
  }
  if (!fits()) {
    if (!notice_shown_)
      detail::session_write(
          detail::small_terminal_notice(term_cols_, term_rows_, image_.cols, image_.rows));
    notice_shown_ = true;
    writer_.invalidate();
    return;
  }
  notice_shown_ = false;
  if (!have_image_) return;
  std::string bytes = writer_.update(image_);
  if (writer_.cursor_shape_changed()) detail::session_note_cursor_shape_changed();
  detail::session_write(bytes);
}

void TerminalBackend::take_early_input() {
  const std::string early = detail::session_take_early_input();
  if (!early.empty()) parser_.feed(early.data(), early.size());
  take_terminal_answers();
}

void TerminalBackend::take_terminal_answers() {
  use_pixel_reports();
  detail::session_note_user_cursor_shape(parser_.take_cursor_shape_reply());
  if (parser_.keyboard_protocol_offered()) detail::session_use_keyboard_protocol();
  if (int sig = parser_.take_signal()) ::raise(sig);
}

void TerminalBackend::take_wakeups() {
  bool woken = detail::session_take_wakeups();
  if (detail::session_take_terminal()) {
    take_early_input();
    woken = true;
  }
  if (!woken) return;
  // A resize or a resume: the terminal's contents are unknown, so all is drawn again.
  read_size();
  if (pixels_on_) detail::session_write("\x1b[?1016h");  // the resume sets only the cell modes
  writer_.invalidate();
  notice_shown_ = false;
  redraw();
}

void TerminalBackend::present(const ScreenImage& image) {
  if (!open_ || !image.cells || image.cols <= 0 || image.rows <= 0) return;
  image_ = image;
  have_image_ = true;
  take_wakeups();
  redraw();
  // Ready beforehand for a signal's way out, which may not build it.
  detail::session_keep_last_screen(detail::final_screen_text(image_, writer_.caps()));
}

void TerminalBackend::read_terminal(short poll_events) {
  char buffer[4096];
  errno = 0;
  ssize_t n = ::read(tty_, buffer, sizeof buffer);
  if (n > 0) {
    parser_.feed(buffer, static_cast<std::size_t>(n));
    if (parser_.has_partial()) partial_since_ = Clock::now();
    take_terminal_answers();
    return;
  }
  // Nothing to read is no hang-up by itself: a Ctrl-Z between poll() and read()
  // flushes the input that poll() saw.
  bool gone = (n < 0 && errno == EIO) ||
              (n <= 0 && (poll_events & (POLLHUP | POLLERR)) && errno != EINTR && errno != EAGAIN);
  if (!gone) return;
  // The terminal has gone away: end the way a hang-up would.
  hung_up_ = true;
  ::raise(SIGHUP);
}

bool TerminalBackend::wait_input(int timeout_ms) {
  if (!open_) return parser_.has_event();
  const bool forever = timeout_ms < 0;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::milliseconds(forever ? 0 : timeout_ms);
  bool polled = false;
  for (;;) {
    if (parser_.has_event() && !holding_keys()) return true;
    take_wakeups();
    Clock::time_point now = Clock::now();
    if (partial_expired()) {
      parser_.flush();
      continue;
    }
    if (polled && !forever && now >= deadline) return false;
    int wait = -1;
    if (!forever) wait = static_cast<int>(std::max<long long>(0, to_ms(deadline - now)));
    if (parser_.has_partial()) {
      int escape =
          static_cast<int>(std::max<long long>(0, to_ms(partial_since_ + partial_delay() - now)));
      if (wait < 0 || escape < wait) wait = escape;
    }
    // In the background (or not yet given the terminal) the keys are the shell's: a read
    // would stop the program with SIGTTIN, so only the wake-ups are watched until then.
    // While keys are held they stay in the terminal's own input queue, which is bounded.
    bool watch_tty = !hung_up_ && detail::session_live() && !holding_keys();
    pollfd fds[2] = {{watch_tty ? tty_ : -1, POLLIN, 0}, {detail::session_wakeup_fd(), POLLIN, 0}};
    int ready = ::poll(fds, 2, wait);
    polled = true;
    // The whole wait passed in silence: nothing more to look at until the next call, which
    // takes any wake-up that came in the meantime before it polls.
    if (ready == 0 && !parser_.has_partial()) return false;
    if (ready < 0 && errno != EINTR) return parser_.has_event() && !holding_keys();
    if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) read_terminal(fds[0].revents);
  }
}

bool TerminalBackend::next_event(InputEvent& event) {
  // No read here: wait_input() takes everything the terminal has, and callers ask it
  // before they drain the events, so a read here would only double the system calls.
  if (holding_keys()) return false;
  if (!parser_.has_event() && partial_expired()) parser_.flush();
  return parser_.next(event);
}

void TerminalBackend::set_mouse_reporting(bool on) {
  if (!open_) return;
  mouse_on_ = on;
  if (suspended_) return;  // resume() switches it on again
  detail::session_set_mouse(on);
  if (!on) {
    pixels_on_ = false;
    parser_.set_pixel_cells(0, 0);
    return;
  }
  // Pixel reports only where the terminal confirms it knows them (DECRQM for mode 1016);
  // the answer comes in with the input.
  if (!pixel_question_asked_) detail::session_write("\x1b[?1016$p");
  pixel_question_asked_ = true;
  use_pixel_reports();
}

void TerminalBackend::use_pixel_reports() {
  if (!mouse_on_ || pixels_on_ || !parser_.pixel_reports_offered()) return;
  if (cell_width_ <= 0 || cell_height_ <= 0) return;  // no pixel size to reckon cells by
  detail::session_write("\x1b[?1016h");
  parser_.set_pixel_cells(cell_width_, cell_height_);
  pixels_on_ = true;
}

void TerminalBackend::bell() {
  if (open_) detail::session_write("\a");
}

}  // namespace

bool terminal_reports_mouse() {
  // Terminals without xterm's mouse reports: the Linux console (its mouse is gpm's), the
  // plain ones and the old DEC ones.
  const char* term = std::getenv("TERM");
  if (!term || !*term) return false;
  static constexpr const char* kWithout[] = {"dumb", "linux", "cons", "vt", "ansi", "unknown"};
  for (const char* prefix : kWithout)
    if (std::strncmp(term, prefix, std::strlen(prefix)) == 0) return false;
  return true;
}

std::unique_ptr<Backend> make_terminal_backend() {
  return std::make_unique<TerminalBackend>();
}

}  // namespace qorn::pc
