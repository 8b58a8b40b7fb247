/*
 * Drives the console text calls against the headless screen installed in SetUp. Window and cursor
 * coordinates are 1-based, the window's relative to the screen and the cursor's relative to the
 * window. headless::char_at, attr_at, row_bytes and cursor read 0-based screen cells, so
 * window(10, 5, ...) with gotoxy(1, 1) lands on screen column 9, row 4. The tests cover window
 * limits, wrapping and scrolling, control characters, attributes, gettext and puttext buffers,
 * text modes, the gettextinfo layout, bioskey, and the screen's Unicode and ANSI readback.
 */
#include <gtest/gtest.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <string>
#include <vector>

namespace {

using namespace qorn::pc;

class Conio : public ::testing::Test {
 protected:
  // Installing in SetUp gives each test the blank screen its checks assume.
  void SetUp() override { headless::install(); }
};

TEST_F(Conio, WindowAddressesItsTopLeftCell) {
  window(10, 5, 20, 8);
  gotoxy(1, 1);
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 1);
  putch('X');
  // Window cell (1,1) is screen column 10, row 5, which is 0-based cell (9,4).
  EXPECT_EQ(headless::char_at(9, 4), 'X');
  EXPECT_EQ(wherex(), 2);
}

TEST_F(Conio, WindowPutsTheCursorAtItsTopLeftCell) {
  gotoxy(30, 12);
  window(10, 5, 20, 8);
  // window() homes the cursor even though it was at 30,12.
  EXPECT_EQ(headless::cursor().col, 9);
  EXPECT_EQ(headless::cursor().row, 4);
}

TEST_F(Conio, RectanglesThatDoNotFitAreIgnored) {
  window(10, 5, 20, 8);
  struct Case {
    int left, top, right, bottom;
  };
  // Each rectangle has an edge off the screen or is inverted. None of them may replace the earlier
  // window.
  for (Case c : std::vector<Case>{{0, 1, 80, 25},
                                  {1, 0, 80, 25},
                                  {1, 1, 81, 25},
                                  {1, 1, 80, 26},
                                  {20, 5, 10, 8},
                                  {10, 8, 20, 5},
                                  {-5, -5, 3, 3}}) {
    window(c.left, c.top, c.right, c.bottom);
    text_info ti{};
    gettextinfo(&ti);
    EXPECT_EQ(ti.winleft, 10);
    EXPECT_EQ(ti.wintop, 5);
    EXPECT_EQ(ti.winright, 20);
    EXPECT_EQ(ti.winbottom, 8);
  }
}

TEST_F(Conio, GotoxyOutsideTheWindowIsIgnored) {
  window(10, 5, 20, 8);
  gotoxy(3, 2);
  // {12,1} lies past the window's 11 columns and {1,5} past its 4 rows.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {12, 1}, {1, 5}, {-1, -1}}) {
    gotoxy(x, y);
    EXPECT_EQ(wherex(), 3);
    EXPECT_EQ(wherey(), 2);
  }
}

TEST_F(Conio, OutputWrapsAtTheWindowsRightEdge) {
  // The window is 5 columns wide. "abcde" fills its first row, "fg" continues on the second, and
  // the cursor ends at x 3.
  window(10, 5, 14, 8);
  cputs("abcdefg");
  EXPECT_EQ(headless::row_bytes(4).substr(9, 5), "abcde");
  EXPECT_EQ(headless::row_bytes(5).substr(9, 2), "fg");
  EXPECT_EQ(wherex(), 3);
  EXPECT_EQ(wherey(), 2);
}

TEST_F(Conio, WritingTheBottomRightCellScrollsTheWindow) {
  // The window is 5 by 2 cells, so the nine characters written so far fill every cell except the
  // bottom-right one.
  window(10, 5, 14, 6);
  textattr(0x1F);
  cputs("11111");
  cputs("2222");
  EXPECT_EQ(headless::char_at(9, 4), '1');
  putch('2');  // the bottom-right cell
  EXPECT_EQ(headless::row_bytes(4).substr(9, 5), "22222");
  EXPECT_EQ(headless::row_bytes(5).substr(9, 5), "     ");
  EXPECT_EQ(headless::attr_at(9, 5), 0x1F);
  // After the scroll the cursor sits at the start of the window's bottom row, and the opened row
  // takes the current attribute 1Fh.
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 2);
  // Outside the window nothing moved.
  EXPECT_EQ(headless::char_at(8, 4), ' ');
  EXPECT_EQ(headless::attr_at(8, 4), 0x07);
}

TEST_F(Conio, CarriageReturnAndLineFeedMoveSeparately) {
  window(10, 5, 20, 8);
  // A bare \n moves down without returning to the left edge, so "cd" starts at screen column 11.
  // \r\n does both.
  cputs("ab\ncd\r\nef");
  EXPECT_EQ(headless::row_bytes(4).substr(9, 2), "ab");
  EXPECT_EQ(headless::row_bytes(5).substr(11, 2), "cd");
  EXPECT_EQ(headless::row_bytes(6).substr(9, 2), "ef");
}

TEST_F(Conio, LineFeedOnTheLastRowScrolls) {
  window(1, 1, 80, 2);
  // The trailing \n on the last window row scrolls "bottom" up to row 0 and keeps the cursor in
  // column 7.
  cputs("top\r\nbottom\n");
  EXPECT_EQ(headless::row_bytes(0).substr(0, 6), "bottom");
  EXPECT_EQ(wherey(), 2);
  EXPECT_EQ(wherex(), 7);
}

TEST_F(Conio, BackspaceStopsAtTheWindowsLeftEdge) {
  window(10, 5, 20, 8);
  // Backspaces at the left edge do nothing. "x", then a backspace, then "y" overwrites the same
  // cell.
  cputs("\b\bx\by");
  EXPECT_EQ(headless::char_at(9, 4), 'y');
  EXPECT_EQ(wherex(), 2);
}

TEST_F(Conio, BellRingsWithoutMovingTheCursor) {
  putch(7);
  EXPECT_EQ(headless::bells(), 1);
  EXPECT_EQ(wherex(), 1);
}

TEST_F(Conio, OutputUsesTheAttribute) {
  textattr(0x4E);
  cprintf("%d-%s", 42, "x");
  EXPECT_EQ(headless::row_bytes(0).substr(0, 4), "42-x");
  EXPECT_EQ(headless::attr_at(3, 0), 0x4E);
  // 300 does not fit in an attribute byte.
  textattr(300);  // out of range: ignored
  text_info ti{};
  gettextinfo(&ti);
  EXPECT_EQ(ti.attribute, 0x4E);
}

TEST_F(Conio, TextcolorAndTextbackgroundSetTheirBits) {
  textattr(0x17);
  textcolor(YELLOW + BLINK);
  text_info ti{};
  gettextinfo(&ti);
  // 0x9E keeps the background 1 from 0x17, takes foreground E, and sets the blink bit 80h.
  // textbackground(RED) then replaces bits 4 to 6 with 4, giving 0xCE.
  EXPECT_EQ(ti.attribute, 0x9E);
  textbackground(RED);
  gettextinfo(&ti);
  EXPECT_EQ(ti.attribute, 0xCE);
}

TEST_F(Conio, LongCprintfIsWrittenWhole) {
  std::string text(1000, 'z');
  // cprintf returns the full count. From the top-left, 1000 characters fill 12 rows (960) and 40
  // cells of row 12, so column 79 of row 11 is 'z' and column 40 of row 12 stays blank.
  EXPECT_EQ(cprintf("%s", text.c_str()), 1000);
  EXPECT_EQ(headless::char_at(79, 11), 'z');
  EXPECT_EQ(headless::char_at(40, 12), ' ');
}

TEST_F(Conio, ClrscrBlanksOnlyTheWindow) {
  // 2000 characters are 80 by 25, the whole screen.
  for (int i = 0; i < 2000; ++i) putch('#');
  window(10, 5, 20, 8);
  textattr(0x30);
  gotoxy(5, 3);
  clrscr();
  EXPECT_EQ(headless::char_at(9, 4), ' ');
  EXPECT_EQ(headless::attr_at(19, 7), 0x30);
  // These cells sit just left of, right of and below the window. They must keep their '#'.
  EXPECT_EQ(headless::char_at(8, 4), '#');
  EXPECT_EQ(headless::char_at(20, 7), '#');
  EXPECT_EQ(headless::char_at(9, 8), '#');
  EXPECT_EQ(wherex(), 1);
  EXPECT_EQ(wherey(), 1);
}

TEST_F(Conio, ClreolBlanksToTheWindowsRightEdge) {
  for (int i = 0; i < 80; ++i) putch('#');
  window(10, 1, 20, 8);
  gotoxy(4, 1);
  clreol();
  // The window starts at screen column 10, so x 4 is index 12. Indices 8 to 11 stay '#', 12 to 19
  // are blanked up to the window's right edge, and 20 and 21 stay '#'.
  EXPECT_EQ(headless::row_bytes(0).substr(8, 14), "####        ##");
}

TEST_F(Conio, GettextPuttextRoundTrip) {
  // Every cell gets its own character and attribute, so a misplaced byte shows up. i % 251 + 1
  // keeps each character in 1 to 251.
  for (int i = 0; i < 2000; ++i) {
    textattr(i % 256);
    putch(i % 251 + 1);
  }
  // 11 columns by 4 rows by 2 bytes. Each cell is a character then an attribute, row by row, as
  // saved[0] and saved[1] show.
  std::vector<std::uint8_t> saved(11 * 4 * 2);
  ASSERT_EQ(gettext(10, 5, 20, 8, saved.data()), 1);
  std::string before = headless::screen_ansi();
  window(10, 5, 20, 8);
  textattr(0x70);
  clrscr();
  ASSERT_NE(headless::screen_ansi(), before);
  ASSERT_EQ(puttext(10, 5, 20, 8, saved.data()), 1);
  EXPECT_EQ(headless::screen_ansi(), before);
  EXPECT_EQ(saved[0], headless::char_at(9, 4));
  EXPECT_EQ(saved[1], headless::attr_at(9, 4));
  EXPECT_EQ(saved[saved.size() - 2], headless::char_at(19, 7));
}

TEST_F(Conio, GettextIgnoresTheWindowAndPuttextIsItsReverse) {
  window(30, 10, 40, 12);
  const std::uint8_t cells[] = {'A', 0x1E, 'B', 0x2F};
  // puttext and gettext take screen coordinates and ignore the 30,10 window.
  ASSERT_EQ(puttext(1, 1, 2, 1, cells), 1);
  EXPECT_EQ(headless::char_at(0, 0), 'A');
  EXPECT_EQ(headless::attr_at(1, 0), 0x2F);
  std::uint8_t back[4] = {};
  ASSERT_EQ(gettext(1, 1, 2, 1, back), 1);
  EXPECT_EQ(std::vector<std::uint8_t>(back, back + 4), std::vector<std::uint8_t>(cells, cells + 4));
}

TEST_F(Conio, BadRectanglesAndNullBuffersAreRefused) {
  std::vector<std::uint8_t> buffer(80 * 25 * 2, 0xAA);
  struct Case {
    int left, top, right, bottom;
  };
  // Each case has an edge off the screen or an inverted side. A refused call returns 0 and touches
  // neither the buffer nor the screen.
  for (Case c : std::vector<Case>{
           {0, 1, 5, 5}, {1, 0, 5, 5}, {1, 1, 81, 5}, {1, 1, 5, 26}, {6, 1, 5, 5}, {1, 6, 5, 5}}) {
    EXPECT_EQ(gettext(c.left, c.top, c.right, c.bottom, buffer.data()), 0);
    EXPECT_EQ(puttext(c.left, c.top, c.right, c.bottom, buffer.data()), 0);
  }
  EXPECT_EQ(buffer[0], 0xAA);
  EXPECT_EQ(headless::char_at(0, 0), ' ');
  EXPECT_EQ(gettext(1, 1, 80, 25, nullptr), 0);
  EXPECT_EQ(puttext(1, 1, 80, 25, nullptr), 0);
  EXPECT_EQ(gettext(1, 1, 80, 25, buffer.data()), 1);
}

TEST_F(Conio, TextmodeSwitchesAndResetsTheWindow) {
  window(10, 5, 20, 8);
  cputs("x");
  textmode(MONO);
  text_info ti{};
  gettextinfo(&ti);
  EXPECT_EQ(ti.currmode, 7);
  // The mode switch resets the window to the full screen.
  EXPECT_EQ(ti.winleft, 1);
  EXPECT_EQ(ti.winbottom, 25);
  EXPECT_EQ(ti.screenwidth, 80);
  EXPECT_EQ(ti.screenheight, 25);
  textmode(99);  // no such mode
  textmode(6);   // not a text mode
  gettextinfo(&ti);
  EXPECT_EQ(ti.currmode, 7);
  // LASTMODE returns to mode 3, the one in use before MONO.
  textmode(LASTMODE);
  gettextinfo(&ti);
  EXPECT_EQ(ti.currmode, 3);
  textmode(C40);
  gettextinfo(&ti);
  EXPECT_EQ(ti.screenwidth, 40);
  // In 40-column mode the reset window's right edge follows the narrower screen.
  EXPECT_EQ(ti.winright, 40);
}

TEST_F(Conio, GettextinfoReportsTheWholeState) {
  window(10, 5, 20, 8);
  textattr(0x1E);
  gotoxy(3, 2);
  text_info ti{};
  gettextinfo(&ti);
  // The first 11 bytes are, in order: window left, top, right and bottom; the attribute; 07h; the
  // mode; screen height; screen width; then the cursor x and y inside the window.
  const std::uint8_t expected[11] = {10, 5, 20, 8, 0x1E, 0x07, 3, 25, 80, 3, 2};
  EXPECT_EQ(std::vector<std::uint8_t>(reinterpret_cast<std::uint8_t*>(&ti),
                                      reinterpret_cast<std::uint8_t*>(&ti) + 11),
            std::vector<std::uint8_t>(expected, expected + 11));
  gettextinfo(nullptr);  // ignored
}

TEST_F(Conio, BioskeyPeeksThenTakes) {
  EXPECT_EQ(bioskey(1), 0);
  headless::push_keys({0x1E61, 0x4800});
  // bioskey(1) returns the waiting word without removing it, so the second peek sees the same key.
  EXPECT_EQ(bioskey(1), 0x1E61);
  EXPECT_EQ(bioskey(1), 0x1E61);
  EXPECT_EQ(bioskey(0), 0x1E61);
  EXPECT_EQ(bioskey(0), 0x4800);
  EXPECT_EQ(bioskey(1), 0);
}

TEST_F(Conio, CtrlBreakCountsAsWaitingAndReadsAsZero) {
  headless::push_keys({0x1E61, 0x0000});  // typed ahead, then Ctrl-Break
  // A waiting Ctrl-Break word 0000 makes the peek return FFFFh rather than 0, so it is not taken
  // for an empty buffer. Reading the break also leaves nothing waiting, as the last peek shows.
  EXPECT_EQ(bioskey(1), 0xFFFF);
  EXPECT_EQ(bioskey(0), 0);
  EXPECT_EQ(bioskey(1), 0);
}

TEST_F(Conio, ScreenReadsBackAsUnicodeAndAnsiColours) {
  // The six cells are character and attribute pairs. The 0x00 character shows as a space.
  const std::uint8_t cells[] = {0xC9, 0x1F, 'a',  0x4E, 0x01, 0x07,
                                0xB1, 0xF0, 0x00, 0x07, 'z',  0x07};
  ASSERT_EQ(puttext(1, 2, 6, 2, cells), 1);
  // Row 0 is blank and reads as a bare newline.
  EXPECT_EQ(headless::screen_text(), "\n╔a☺▒ z\n");
  std::string ansi = headless::screen_ansi();
  std::string row = ansi.substr(ansi.find('\n') + 1);
  row = row.substr(0, row.find('\n'));
  // Attribute 1Fh becomes 97 on 44, 4Eh becomes 93 on 41, 07h becomes 37 on 40, and F0h becomes 30
  // on the bright background 107.
  const std::string expected = "\x1b[0;97;44m╔\x1b[0;93;41ma\x1b[0;37;40m☺\x1b[0;30;107m▒";
  EXPECT_EQ(row.substr(0, expected.size()), expected);
}

TEST_F(Conio, DelayShowsThePictureFirst) {
  int before = headless::presents();
  // The delay presents the picture once, even though no real time passes here.
  delay(5000);  // no real wait on the headless screen
  EXPECT_EQ(headless::presents(), before + 1);
}

}  // namespace
