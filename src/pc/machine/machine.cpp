// The machine's life: lazy start on the first use of the screen or keyboard, the picture
// brought up to date before every wait, and the one way out.
#include "pc/machine/machine.h"

#include <errno.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <qorn/pc/stdout.h>

#include "pc/backend/headless_backend.h"
#include "pc/backend/terminal_session.h"
#include "pc/dos/stdout_capture.h"
#include "pc/dos/stdout_route.h"
#include "pc/machine/input_pump.h"

namespace qorn::pc::detail {
namespace {

void teletype_sink(const char* bytes, std::size_t count) {
  Machine& m = machine();
  // DOS writes its standard output in text mode: a line feed starts a new line.
  for (std::size_t i = 0; i < count; ++i) {
    auto c = static_cast<std::uint8_t>(bytes[i]);
    if (c == '\n') teletype(m, '\r');
    teletype(m, c);
  }
}

// The display given back. fd 1 first, before the back end's close: the headless runner
// writes its last screen there. Then what was held for fd 1 and fd 2: after the picture is
// gone, since a pipe's reader may write to this terminal, and standard error waits for it.
void close_display(Machine& m) {
  sync_stdout();
  m.live = false;
  capture_stop();
  if (m.backend) m.backend->close();
  route_stdout_direct();
  capture_write_held_stderr();
}

bool is_controlling_terminal(int fd) {
  return ::isatty(fd) && ::tcgetsid(fd) == ::getsid(0);
}

// The active page as the back end shows it, the cells still in video memory.
ScreenImage screen_image(const Machine& m) {
  ScreenImage image;
  int page = active_page(m);
  image.cells = page_cells(m, page);
  image.cols = m.mode->cols;
  image.rows = m.mode->rows;
  image.cursor_col = cursor_col(m, page);
  image.cursor_row = cursor_row(m, page);
  std::uint16_t shape = cursor_shape(m);
  int start = (shape >> 8) & 0x1F;
  int end = shape & 0x1F;
  int cell_lines = m.mode->monochrome ? 14 : 8;
  image.cursor_visible = !(shape & 0x2000) && !m.mode->graphics && image.cursor_col < image.cols &&
                         image.cursor_row < image.rows;
  // The insert shapes (a half-cell block) show as a block, the underline shapes as a line.
  image.cursor_block = end >= start && (end - start + 1) * 3 > cell_lines;
  image.monochrome = m.mode->monochrome;
  return image;
}

// Everything of two pictures but their cells.
bool same_frame(const ScreenImage& a, const ScreenImage& b) {
  return a.cols == b.cols && a.rows == b.rows && a.cursor_col == b.cursor_col &&
         a.cursor_row == b.cursor_row && a.cursor_visible == b.cursor_visible &&
         a.cursor_block == b.cursor_block && a.monochrome == b.monochrome;
}

// With take_fds (a program's own start, not a test's back end), what the program writes to
// fd 1 itself joins the PC's standard output while it is not direct; fd 2 waits for the
// terminal too when the screen is drawn on it.
void go_live(Machine& m, bool take_fds) {
  m.live = true;
  struct stat out {};
  stdout_route().fd1_is_file = ::fstat(1, &out) == 0 && S_ISREG(out.st_mode);
  // A signal's way out gives the terminal back, then this.
  set_session_exit_hook(write_held_stdout_from_signal);
  refresh_stdout_route();
  const StdoutRoute& route = stdout_route();
  if (take_fds && (route.sink || route.hold))
    capture_start(m.backend->holds_stdout() && is_controlling_terminal(2));
}

}  // namespace

void shut_down() {
  static bool done = false;
  if (done) return;
  done = true;
  Machine& m = machine();
  if (m.live) {
    present();
    close_display(m);
  }
  route_stdout_direct();
  check_stdout_written();
}

void refresh_stdout_route() {
  Machine& m = machine();
  if (!m.live || !m.backend)
    route_stdout_direct();
  else if (m.backend->owns_stdout())
    route_stdout_to_screen(teletype_sink);
  else if (m.backend->holds_stdout())
    route_stdout_held();
  else
    route_stdout_direct();
}

Machine& live_machine() {
  Machine& m = machine();
  if (m.live) {
    sync_stdout();
    return m;
  }
  // What was printed before stays where it went: on the terminal the program was started
  // from, or in its pipe.
  std::fflush(stdout);
  bool headless = false;
  if (!m.backend) {
    m.backend = make_headless_from_environment();
    headless = m.backend != nullptr;
    if (!m.backend) m.backend = make_terminal_backend();
  }
  if (!m.backend || !m.backend->open()) {
    std::fflush(stdout);
    std::fprintf(stderr,
                 "%s: needs a terminal for its screen and keyboard, and has none it can use.\n",
                 program_invocation_short_name);
    std::exit(1);
  }
  if (headless) m.virtual_time = true;
  go_live(m, true);
  return m;
}

void attach_backend(std::unique_ptr<Backend> backend, bool virtual_time) {
  Machine& m = machine();
  if (m.live) close_display(m);
  m.backend = std::move(backend);
  m.virtual_time = virtual_time;
  m.presented.valid = false;
  reset_pc();
  if (m.backend && m.backend->open()) go_live(m, false);
}

void present() {
  Machine& m = machine();
  if (!m.live) return;
  sync_stdout();
  PresentedImage& last = m.presented;
  // A program waiting for a key polls a hundred times a second: when nothing was written
  // since the last time there is nothing to compare, and an unchanged picture is not sent
  // again.
  if (last.valid && !m.screen_touched) return;
  m.screen_touched = false;
  ScreenImage image = screen_image(m);
  // The mouse cursor is drawn over a copy: video memory never holds it. (The copy is never
  // destroyed: the exit handlers present the last picture after static destructors ran.)
  static auto* overlay = new std::vector<std::uint8_t>;
  const InputPump& input = input_pump();
  for (InputDevice* device : {input.keyboard, input.mouse})
    if (device) device->draw_over(image, *overlay);
  const std::size_t size = static_cast<std::size_t>(image.cols * image.rows * 2);
  if (last.valid && same_frame(last.image, image) &&
      std::memcmp(last.cells.data(), image.cells, size) == 0)
    return;
  last.valid = true;
  last.cells.assign(image.cells, image.cells + size);
  last.image = image;
  last.image.cells = last.cells.data();
  m.backend->present(last.image);
}

// The way out is ready before main, so that it runs after every exit handler the program
// registers.
[[maybe_unused]] const bool way_out_ready = (machine(), true);

}  // namespace qorn::pc::detail
