// The terminal back end's mouse on a pseudo-terminal: reporting switched on for the driver,
// pixel reports (mode 1016) only once the terminal confirms it knows them, everything
// switched off when the terminal is given back.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "pc/backend/backend.h"

namespace {

using qorn::pc::InputEvent;

// Reads what the child writes until `part` has come (or 5 s of silence); true when it came.
bool read_until(int master, std::string& out, const std::string& part) {
  char buffer[4096];
  while (out.find(part) == std::string::npos) {
    pollfd fd{master, POLLIN, 0};
    if (::poll(&fd, 1, 5000) <= 0) return false;
    ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n <= 0) return false;
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

void say(int master, const std::string& bytes) {
  ASSERT_EQ(::write(master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
}

// The child: a terminal back end on the pseudo-terminal (its controlling terminal) with mouse
// reporting on; it exits 0 when the first mouse report is cell (25,6) at eighths (3,1) with
// the left button down, as a 10x16-pixel cell gives for pixel (255,99).
[[noreturn]] void child(const std::string& slave_name, bool pixels_confirmed) {
  ::setsid();
  int tty = ::open(slave_name.c_str(), O_RDWR);
  if (tty < 0) ::_exit(90);
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  size.ws_xpixel = 800;
  size.ws_ypixel = 400;
  ::ioctl(tty, TIOCSWINSZ, &size);
  ::setenv("TERM", "xterm-256color", 1);
  auto backend = qorn::pc::make_terminal_backend();
  if (!backend->open()) ::_exit(91);
  if (!backend->has_mouse()) ::_exit(92);
  backend->set_mouse_reporting(true);
  for (int i = 0; i < 500; ++i) {
    if (!backend->wait_input(20)) continue;
    InputEvent event;
    while (backend->next_event(event)) {
      if (event.kind != InputEvent::Kind::mouse) ::_exit(95);  // no key was typed
      const auto& m = event.mouse;
      bool in_pixels = m.col == 25 && m.row == 6 && m.sub_x == 3 && m.sub_y == 1;
      bool in_cells = m.col == 254 && m.row == 98 && m.sub_x == 0 && m.sub_y == 0;
      bool right = pixels_confirmed ? in_pixels : in_cells;
      backend->close();
      ::_exit(right && m.buttons == 1 ? 0 : 93);
    }
  }
  ::_exit(94);
}

// split: the report comes in two pieces, the second well after an Esc's wait.
void run(bool pixels_confirmed, bool split = false) {
  int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  std::string slave_name = ::ptsname(master);
  pid_t pid = ::fork();
  if (pid == 0) child(slave_name, pixels_confirmed);
  std::string out;
  EXPECT_TRUE(read_until(master, out, "\x1b[?1006h")) << out;
  // The question whether pixel reports are known, answered as xterm does (2: known, reset)
  // or as a terminal without them does (0).
  EXPECT_TRUE(read_until(master, out, "\x1b[?1016$p")) << out;
  say(master, pixels_confirmed ? "\x1b[?1016;2$y" : "\x1b[?1016;0$y");
  if (pixels_confirmed) {
    EXPECT_TRUE(read_until(master, out, "\x1b[?1016h")) << out;
  } else {
    ::usleep(100000);  // time for a wrong switch to show
  }
  if (split) {
    say(master, "\x1b[<0;25");
    ::usleep(150000);
    say(master, "5;99M");
  } else {
    say(master, "\x1b[<0;255;99M");
  }
  read_until(master, out, "\x1b[?1049l");
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(master);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(out.find("\x1b[?1016h") != std::string::npos, pixels_confirmed);
  // Given back: pixel and SGR reports off, before the alternate screen is left.
  std::size_t off = out.find("\x1b[?1016l\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l");
  EXPECT_NE(off, std::string::npos);
  EXPECT_LT(off, out.find("\x1b[?1049l"));
}

TEST(MouseTerminal, PixelReportsOnceTheTerminalConfirmsThem) {
  run(true);
}

TEST(MouseTerminal, CellReportsWhereTheTerminalLacksPixelReports) {
  run(false);
}

TEST(MouseTerminal, ReportCutBySlowLinkIsReassembledWithoutKeys) {
  run(true, true);
  run(false, true);
}

}  // namespace
