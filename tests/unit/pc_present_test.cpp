// Every way a program changes the picture reaches the back end at its next wait for a key,
// and a wait with nothing changed sends nothing.
#include <gtest/gtest.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>
#include <qorn/pc/stdout.h>

#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <memory>
#include <string>

#include "pc/machine/machine.h"

namespace {

using namespace qorn::pc;

// Loads AX to DX and calls interrupt 10h; AH, the high byte of `ax`, picks the service, so 0x0601
// asks for service 06h with AL = 1.
void video(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  REGS regs{};
  regs.x.ax = ax;
  regs.x.bx = bx;
  regs.x.cx = cx;
  regs.x.dx = dx;
  int86(0x10, &regs, &regs);
}

// A label for SCOPED_TRACE paired with a captureless lambda, which converts to the plain function
// pointer `apply`.
struct Change {
  const char* name;
  void (*apply)();
};

// One entry for each route by which a picture can change: conio calls, standard output, direct
// writes into the B800h segment and the BIOS data area, and interrupt 10h services.
const Change kChanges[] = {
    {"putch", [] { putch('y'); }},
    {"cputs", [] { cputs("text"); }},
    {"gotoxy", [] { gotoxy(10, 5); }},
    {"clrscr", [] { clrscr(); }},
    {"textmode", [] { textmode(C40); }},
    {"puttext",
     [] {
       // Cells for puttext, as pairs of character and attribute.
       const std::uint8_t cells[] = {'P', 0x1E};
       puttext(5, 5, 5, 5, cells);
     }},
    {"dos_printf on the screen", [] { dos_printf("%d", 42); }},
    {"pokeb into video memory", [] { pokeb(0xB800, 4, 'Q'); }},
    {"poke of an attribute", [] { poke(0xB800, 4, 0x1F41); }},
    {"pokeb of the cursor shape", [] { pokeb(bios_segment, bda_cursor_shape + 1, 0x20); }},
    {"pokeb of the cursor position", [] { pokeb(bios_segment, bda_cursor_pos, 7); }},
    {"int 10h mode set", [] { video(0x0007); }},
    {"int 10h cursor shape", [] { video(0x0100, 0, 0x2000); }},
    {"int 10h cursor position", [] { video(0x0200, 0, 0, 0x0505); }},
    {"int 10h page", [] { video(0x0501); }},
    {"int 10h scroll up", [] { video(0x0601, 0x0700, 0, 0x184F); }},
    {"int 10h scroll down", [] { video(0x0701, 0x0700, 0, 0x184F); }},
    {"int 10h character and attribute", [] { video(0x0941, 0x001E, 1); }},
    {"int 10h character", [] { video(0x0A41, 0, 3); }},
    {"int 10h teletype", [] { video(0x0E54); }},
};

// Reinstalling the headless backend each time gives every change a fresh start; the first
// `bioskey(1)` sends the starting picture, the second must send nothing, and after the change
// exactly one more present must follow.
TEST(Present, EveryChangeIsShownAtTheNextPoll) {
  for (const Change& change : kChanges) {
    SCOPED_TRACE(change.name);
    headless::install();
    cputs("x");  // page 0 differs from the others, so that a page switch shows
    bioskey(1);
    const int before = headless::presents();
    bioskey(1);
    EXPECT_EQ(headless::presents(), before) << "nothing changed, nothing to send";
    change.apply();
    bioskey(1);
    EXPECT_EQ(headless::presents(), before + 1);
  }
}

// Reading cells, the cursor, the character under it, the mode and video memory, and taking the
// text, must not count as a change.
TEST(Present, ReadingTheScreenShowsNothingNew) {
  headless::install();
  cputs("x");
  bioskey(1);
  const int before = headless::presents();
  std::uint8_t cells[4];
  gettext(1, 1, 2, 1, cells);
  video(0x0300);
  video(0x0800);
  video(0x0F00);
  (void)peekb(0xB800, 0);
  (void)headless::screen_text();
  bioskey(1);
  EXPECT_EQ(headless::presents(), before);
}

// Writing the same character at the same place leaves the picture as it was, so no present
// follows; what counts is the content, not the number of writes.
TEST(Present, RewritingTheSamePictureSendsNothing) {
  headless::install();
  cputs("x");
  bioskey(1);
  const int before = headless::presents();
  gotoxy(1, 1);
  cputs("x");
  bioskey(1);
  EXPECT_EQ(headless::presents(), before);
}

// A back end on a terminal that fd 1 is not, as when a program's output goes into a pipe.
// It notes whether anything had reached fd 1 (`out`) when it was closed.
class TerminalBesideAPipe final : public Backend {
 public:
  explicit TerminalBesideAPipe(int out, bool& written_before_close)
      : out_(out), written_before_close_(written_before_close) {}
  bool open() override { return true; }
  // Polls the pipe's read end with a zero timeout to record whether any byte had already reached
  // fd 1 at the moment the terminal was given back.
  void close() override {
    pollfd fd{out_, POLLIN, 0};
    written_before_close_ = ::poll(&fd, 1, 0) > 0;
  }
  void present(const ScreenImage&) override {}
  bool wait_input(int) override { return false; }
  bool next_event(InputEvent&) override { return false; }
  void set_mouse_reporting(bool) override {}
  void bell() override {}
  // Not owning stdout while holding it makes the PC's standard output wait, neither shown on the
  // screen nor written to fd 1.
  bool owns_stdout() const override { return false; }
  bool holds_stdout() const override { return true; }

 private:
  int out_;
  bool& written_before_close_;
};

TEST(StandardOutput, HeldBesideATerminalUntilTheTerminalIsGivenBack) {
  int pipe_fds[2];
  ASSERT_EQ(::pipe(pipe_fds), 0);
  // Flushing before fd 1 is redirected keeps earlier buffered output out of the pipe.
  std::fflush(stdout);
  const int saved_stdout = ::dup(1);
  ::dup2(pipe_fds[1], 1);
  // Starts as true, so the test passes only if `close` actually ran and found the pipe empty.
  bool written_before_close = true;
  detail::attach_backend(std::make_unique<TerminalBesideAPipe>(pipe_fds[0], written_before_close),
                         true);
  dos_printf("k = %d", 2);
  dos_flush();
  bioskey(1);  // a wait for a key: the pipe still gets nothing
  pollfd fd{pipe_fds[0], POLLIN, 0};
  EXPECT_EQ(::poll(&fd, 1, 0), 0);
  // Installing the headless backend replaces this one, calling its `close` first; only after that
  // is the held "k = 2" written to fd 1.
  headless::install();  // the terminal is given back
  std::fflush(stdout);
  ::dup2(saved_stdout, 1);
  ::close(saved_stdout);
  ::close(pipe_fds[1]);
  EXPECT_FALSE(written_before_close);
  char text[32] = {};
  EXPECT_EQ(::read(pipe_fds[0], text, sizeof text), 5);
  EXPECT_EQ(std::string(text), "k = 2");
  ::close(pipe_fds[0]);
}

}  // namespace
