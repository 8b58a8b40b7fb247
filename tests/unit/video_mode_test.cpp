// set_mode over the video BIOS, and the library's version data.
#include <gtest/gtest.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>
#include <qorn/video.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

using namespace qorn;
namespace headless = qorn::pc::headless;

// Reads the byte at segment 0, offset 0x449, which these tests expect to hold the mode that
// set_mode last accepted.
std::uint8_t mode_byte() {
  return pc::peekb(0x0000, 0x0449);
}

class VideoMode : public ::testing::Test {
 protected:
  // A freshly installed headless machine starts in mode 3, as the two tests after this one expect.
  void SetUp() override { headless::install(); }
};

TEST_F(VideoMode, EachModeClearsTheScreenAndTextStillShowsInModeSix) {
  // Each accepted mode must clear the screen and home the cursor, and text written afterwards must
  // still be readable from the row bytes in mode 6 too.
  for (int mode : {6, 7, 3}) {
    SCOPED_TRACE(mode);
    pc::gotoxy(5, 5);
    pc::cputs("before");
    set_mode(static_cast<char>(mode));
    EXPECT_EQ(mode_byte(), mode);
    EXPECT_EQ(headless::screen_text(), "");
    EXPECT_EQ(headless::cursor().col, 0);
    EXPECT_EQ(headless::cursor().row, 0);
    pc::cputs("Press left button to quit\r\n");
    pc::cputs("Press right button");
    EXPECT_EQ(headless::row_bytes(1).substr(0, 18), "Press right button");
  }
}

TEST_F(VideoMode, ModesTheMachineLacksAreIgnored) {
  pc::cputs("kept");
  // Numbers set_mode does not accept, -1 included through the char cast, leave both the mode byte
  // at 3 and the screen text as they were.
  for (int mode : {4, 5, 8, 13, 19, 0x7F, -1}) {
    set_mode(static_cast<char>(mode));
    EXPECT_EQ(mode_byte(), 3) << mode;
    EXPECT_EQ(headless::screen_text(), "kept\n") << mode;
  }
}

TEST_F(VideoMode, TheModeByteReadBeforeBringsTheDisplayBack) {
  std::uint8_t was = mode_byte();
  set_mode(6);
  EXPECT_EQ(mode_byte(), 6);
  set_mode(static_cast<char>(was));
  EXPECT_EQ(mode_byte(), 3);
}

TEST(Version, ReadsTwoPointTen) {
  char text[16];
  // The major and minor numbers print as 2.10, matching the packed value 0x0210.
  std::snprintf(text, sizeof text, "%u.%u", _QORNmajor, _QORNminor);
  EXPECT_STREQ(text, "2.10");
  EXPECT_EQ(_QORNversion, 0x0210);
  EXPECT_STREQ(_QORNdate, "Jun 06 1989");
  ASSERT_NE(_QORN, nullptr);
  EXPECT_GT(std::strlen(_QORN), 0u);
  EXPECT_EQ(std::strchr(_QORN, '\n'), nullptr);
}

}  // namespace
