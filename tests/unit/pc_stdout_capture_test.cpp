// What a program writes to fd 1 itself while the screen is live (stdio, std::cout, write):
// onto the emulated screen at the cursor, or held for the real fd 1, in order with the PC's
// own standard output; fd 2 held until the display is given back.
#include <gtest/gtest.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>
#include <qorn/pc/stdout.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "pc/dos/stdout_capture.h"
#include "pc/dos/stdout_route.h"
#include "pc/machine/machine.h"

namespace {

using namespace qorn::pc;

// A terminal display beside a redirected fd 1 (a file or a pipe): output is held for fd 1.
class TerminalBesideRedirect final : public Backend {
 public:
  bool open() override { return true; }
  void close() override {}
  void present(const ScreenImage&) override {}
  bool wait_input(int) override { return false; }
  bool next_event(InputEvent&) override { return false; }
  void set_mouse_reporting(bool) override {}
  void bell() override {}
  bool owns_stdout() const override { return false; }
  bool holds_stdout() const override { return true; }
};

// fd `fd` pointed at a fresh temporary file for the test, and put back after it.
class RedirectedFd {
 public:
  explicit RedirectedFd(int fd) : fd_(fd) {
    std::fflush(nullptr);
    char name[] = "/tmp/qorn-capture-XXXXXX";
    file_ = ::mkstemp(name);
    path_ = name;
    saved_ = ::dup(fd_);
    ::dup2(file_, fd_);
  }
  ~RedirectedFd() {
    std::fflush(nullptr);
    ::dup2(saved_, fd_);
    ::close(saved_);
    ::close(file_);
    ::unlink(path_.c_str());
  }
  std::string text() const {
    std::string all;
    char buffer[65536];
    ssize_t n;
    for (off_t at = 0; (n = ::pread(file_, buffer, sizeof buffer, at)) > 0; at += n)
      all.append(buffer, static_cast<std::size_t>(n));
    return all;
  }

 private:
  int fd_;
  int file_;
  int saved_;
  std::string path_;
};

class StdoutCapture : public ::testing::Test {
 protected:
  // (Each test gives the display back itself, before it puts its fds back: the capture keeps
  // the fds it found.)
  void TearDown() override {
    detail::capture_stop();
    detail::capture_write_held_stderr();
    headless::install();  // the display given back, the route as the tests expect it
  }
  // Gives the display back as a program's end does: fd 1 and fd 2 back, what was held written.
  static void give_back_display() { headless::install(); }
};

TEST_F(StdoutCapture, EveryWayOfWritingShowsOnTheScreenInOrderAtTheCursor) {
  headless::install();
  ASSERT_TRUE(detail::capture_start(false));
  gotoxy(1, 1);
  cputs("conio");
  std::printf(" printf");
  std::fputs(" fputs", stdout);
  std::cout << " cout";
  dos_printf(" dos");
  std::putchar(' ');
  std::fwrite("fwrite", 1, 6, stdout);
  ASSERT_EQ(::write(1, " write", 6), 6);
  std::puts(" puts");
  // The cursor moved with what was printed before anyone reads it.
  std::printf("at %d,%d", wherex(), wherey());
  gotoxy(30, 10);
  std::printf("there");
  detail::present();
  EXPECT_EQ(headless::row_bytes(0).substr(0, 46), "conio printf fputs cout dos fwrite write puts ");
  EXPECT_EQ(headless::row_bytes(1).substr(0, 7), "at 1,2 ");
  EXPECT_EQ(headless::row_bytes(9).substr(29, 6), "there ");
  EXPECT_EQ(headless::cursor().col, 34);
}

TEST_F(StdoutCapture, HeldForARedirectedFdInOrderAndWrittenWhenTheDisplayIsGivenBack) {
  RedirectedFd out(1);
  detail::attach_backend(std::make_unique<TerminalBesideRedirect>(), true);
  ASSERT_TRUE(detail::capture_start(false));
  std::printf("a");
  dos_printf("b");
  std::cout << "c";
  dos_puts("d");
  ASSERT_EQ(::write(1, "e", 1), 1);
  give_back_display();
  EXPECT_EQ(out.text(), "abcd\ne");
}

TEST_F(StdoutCapture, MoreThanAPipeHoldsArrivesWhole) {
  RedirectedFd out(1);
  detail::attach_backend(std::make_unique<TerminalBesideRedirect>(), true);
  ASSERT_TRUE(detail::capture_start(false));
  std::string expected;
  std::string line(1000, 'x');
  for (int i = 0; i < 3000; ++i) {
    line[0] = static_cast<char>('a' + i % 26);
    std::fwrite(line.data(), 1, line.size(), stdout);  // 3 MB, no call of the PC between
    expected += line;
    if (i % 1000 == 999) dos_write("|", 1), expected += '|';
  }
  give_back_display();
  EXPECT_EQ(out.text() == expected, true) << out.text().size() << " bytes of " << expected.size();
}

TEST_F(StdoutCapture, ASignalsWayOutWritesTheHeldThenTheUnreadBytes) {
  RedirectedFd out(1);
  detail::attach_backend(std::make_unique<TerminalBesideRedirect>(), true);
  ASSERT_TRUE(detail::capture_start(false));
  dos_printf("held ");
  std::printf("unread");  // no call of the PC since: still in the capture
  detail::write_held_stdout_from_signal();
  EXPECT_EQ(out.text(), "held unread");
  give_back_display();
  EXPECT_EQ(out.text(), "held unread");  // each byte once
}

TEST_F(StdoutCapture, StandardErrorWaitsForTheDisplayToBeGivenBack) {
  RedirectedFd err(2);
  headless::install();
  ASSERT_TRUE(detail::capture_start(true));
  std::fprintf(stderr, "note 1\n");
  std::cerr << "note 2\n";
  detail::present();
  EXPECT_EQ(err.text(), "");
  EXPECT_EQ(headless::row_bytes(0).substr(0, 6), std::string(6, ' '));  // not on the screen
  give_back_display();
  EXPECT_EQ(err.text(), "note 1\nnote 2\n");
}

}  // namespace
