// The mouse functions over the emulated driver, fed by mouse reports on the in-memory screen.
#include <gtest/gtest.h>
#include <qorn/mouse.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>
#include <qorn/video.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "mouse/mouse_call.h"
#include "pc/backend/headless_backend.h"
#include "pc/machine/call_log.h"
#include "pc/machine/machine.h"
#include "pc/mouse/mouse_driver.h"

namespace {

using namespace qorn;
namespace headless = qorn::pc::headless;

// Interrupt 33h as the library's mouse functions issue it.
pc::REGS mouse(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  return mouse_detail::mouse_call(ax, bx, cx, dx);
}

// The pointer at a cell with these buttons, taken in by the driver.
void pointer(int col, int row, std::uint8_t buttons = 0) {
  headless::push_mouse(col, row, buttons);
  MButtonStatus();
}

// The picture as last sent to the display: character and attribute of a cell.
std::uint16_t shown(int col, int row) {
  pc::detail::present();
  const auto& image = pc::detail::machine().presented.image;
  const std::uint8_t* cell = image.cells + (row * image.cols + col) * 2;
  return static_cast<std::uint16_t>(cell[0] | cell[1] << 8);
}

class Mouse : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::install();
    headless::set_mouse_present(true);
    _mouse1 = _mouse2 = _mouse3 = _mouse4 = 0;
  }
};

TEST(MouseAbsent, OnlyTheResetsAnswerAndTheyFindNothing) {
  headless::install();
  EXPECT_EQ(ismouse(), 0);
  EXPECT_EQ(_mouse1, 0);
  EXPECT_EQ(_mouse2, 0);
  EXPECT_EQ(MouseReset(), 0);
  EXPECT_EQ(mouse(0x21).x.ax, 0x0021);
  _mouse3 = 99;
  EXPECT_EQ(MButtonPress(1), 1);  // the registers as loaded
  EXPECT_EQ(_mouse1, 5);
  EXPECT_EQ(_mouse3, 0);
  pc::REGS status = mouse(0x0003, 0x1111, 0x2222, 0x3333);
  EXPECT_EQ(status.x.bx, 0x1111);
  EXPECT_EQ(status.x.cx, 0x2222);
  EXPECT_EQ(status.x.dx, 0x3333);
}

TEST_F(Mouse, ResetReportsTwoButtonsAndTheCentre) {
  EXPECT_EQ(ismouse(), 1);
  EXPECT_EQ(_mouse1, -1);
  EXPECT_EQ(_mouse2, 2);
  EXPECT_EQ(MButtonStatus(), 0);
  EXPECT_EQ(_mouse3, 320);
  EXPECT_EQ(_mouse4, 96);  // 100, reported in whole cells
  EXPECT_EQ(MouseReset(), 1);
  auto* backend = dynamic_cast<pc::detail::HeadlessBackend*>(pc::detail::machine().backend.get());
  ASSERT_NE(backend, nullptr);
  EXPECT_TRUE(backend->mouse_reporting);
}

TEST_F(Mouse, PositionFollowsThePointerAndStaysOnTheScreen) {
  ismouse();
  struct Case {
    int col, row, x, y;
  };
  for (Case c : std::vector<Case>{{10, 5, 80, 40},
                                  {0, 0, 0, 0},
                                  {79, 24, 632, 192},
                                  {200, 90, 632, 192},
                                  {-4, -9, 0, 0}}) {
    pointer(c.col, c.row);
    EXPECT_EQ(_mouse3, c.x) << c.col << "," << c.row;
    EXPECT_EQ(_mouse4, c.y) << c.col << "," << c.row;
  }
}

TEST_F(Mouse, ButtonStatusKeepsMouse1) {
  ismouse();
  pointer(3, 4, 1);
  EXPECT_EQ(MButtonStatus(), 1);
  EXPECT_EQ(_mouse1, -1);
  MButtonPress(0);
  EXPECT_EQ(_mouse1, 1);
  _mouse1 = 1234;
  MButtonStatus();
  EXPECT_EQ(_mouse1, 1234);
}

TEST_F(Mouse, PressAndReleaseCountersAreResetByTheirRead) {
  ismouse();
  pointer(10, 5, 2);  // right down at cell (10,5)
  pointer(12, 6, 0);  // moved and let go
  pointer(20, 7, 2);  // a second right press
  EXPECT_EQ(MButtonPress(1), 2);
  EXPECT_EQ(_mouse1, 2);  // the right button is down now
  EXPECT_EQ(_mouse3, 160);
  EXPECT_EQ(_mouse4, 56);
  EXPECT_EQ(MButtonPress(1), 0);  // nothing since the last read
  EXPECT_EQ(_mouse3, 160);        // the position of the last press stays
  EXPECT_EQ(MButtonRelease(1), 1);
  EXPECT_EQ(_mouse3, 96);
  EXPECT_EQ(_mouse4, 48);
  EXPECT_EQ(MButtonRelease(1), 0);
  EXPECT_EQ(MButtonPress(0), 0);  // the left button saw nothing
  // A button the mouse lacks: no count, the current position.
  EXPECT_EQ(MButtonPress(7), 0);
  EXPECT_EQ(_mouse3, 160);
  // A reset clears what was not read.
  pointer(20, 7, 0);
  ismouse();
  EXPECT_EQ(MButtonRelease(1), 0);
}

TEST_F(Mouse, RangesAreSwappedAndClampThePosition) {
  ismouse();
  MCursorRangex(400, 100);
  MCursorRangey(150, 50);
  pointer(70, 24);
  EXPECT_EQ(_mouse3, 400);
  EXPECT_EQ(_mouse4, 144);  // 150 in whole cells
  pointer(2, 1);
  EXPECT_EQ(_mouse3, 96);  // 100
  EXPECT_EQ(_mouse4, 48);  // 50
  // Setting a range moves the position into it at once.
  MCursorRangex(500, 600);
  MButtonStatus();
  EXPECT_EQ(_mouse3, 496);
  // Any values: a range off the screen holds the position there, and nothing breaks.
  MCursorRangex(-32768, -30000);
  MCursorRangey(32767, 32767);
  MCursorOn();
  pointer(5, 5);
  EXPECT_EQ(_mouse3, -30000);
  EXPECT_EQ(_mouse4, 32760);
  EXPECT_EQ(shown(5, 5), 0x0720);
  // Back to the whole screen.
  MCursorRangex(0, 632);
  MCursorRangey(0, 192);
  pointer(6, 6);
  EXPECT_EQ(_mouse3, 48);
  EXPECT_EQ(_mouse4, 48);
}

TEST_F(Mouse, MickeysCountMotionScaledByTheRatioAndAReadResetsThem) {
  ismouse();
  pointer(10, 5);
  MMickeysMovedx();
  pointer(12, 6);  // 16 pixels right, 8 down: 8 and 16 mickeys per 8 pixels
  EXPECT_EQ(MMickeysMovedx(), 16);
  EXPECT_EQ(_mouse4, 16);
  EXPECT_EQ(MMickeysMovedx(), 0);
  EXPECT_EQ(_mouse4, 0);
  pointer(9, 4);
  EXPECT_EQ(MMickeysMovedx(), -24);
  EXPECT_EQ(_mouse4, -32);
  MSetRatio(16, 3);
  pointer(10, 5);  // 8 pixels each way
  EXPECT_EQ(MMickeysMovedx(), 16);
  EXPECT_EQ(_mouse4, 3);
  MSetRatio(0, 0);  // ignored: still 16 and 3
  pointer(11, 6);
  pointer(12, 7);  // the eighths left over add up
  EXPECT_EQ(MMickeysMovedx(), 32);
  EXPECT_EQ(_mouse4, 6);
  // Motion clamped by a range still counts: the mouse moved.
  MCursorRangex(96, 96);
  pointer(20, 7);
  EXPECT_EQ(MMickeysMovedx(), 128);
  // The reset brings the ratios back.
  ismouse();
  pointer(21, 7);
  EXPECT_EQ(MMickeysMovedx(), 8);
}

TEST_F(Mouse, SensitivityIsFiftyAndSurvivesTheResets) {
  ismouse();
  MGetSensitivity();
  EXPECT_EQ(_mouse2, 50);
  EXPECT_EQ(_mouse3, 50);
  EXPECT_EQ(_mouse4, 50);
  mouse(0x1A, 30, 70, 20);
  ismouse();
  MouseReset();
  MGetSensitivity();
  EXPECT_EQ(_mouse2, 30);
  EXPECT_EQ(_mouse3, 70);
  EXPECT_EQ(_mouse4, 20);
  // A new machine starts afresh.
  headless::install();
  headless::set_mouse_present(true);
  ismouse();
  MGetSensitivity();
  EXPECT_EQ(_mouse2, 50);
}

TEST_F(Mouse, HideCounterShowsTheCursorOnlyAtZero) {
  ismouse();
  pointer(40, 12);
  const std::uint16_t plain = 0x0720;
  const std::uint16_t marked = (plain & 0x77FF) ^ 0x7700;  // the reset's masks
  EXPECT_EQ(shown(40, 12), plain);                         // hidden after the reset
  MCursorOn();
  EXPECT_EQ(shown(40, 12), marked);
  MCursorOn();  // no higher than 0
  MCursorOff();
  EXPECT_EQ(shown(40, 12), plain);
  MCursorOff();
  MCursorOn();
  EXPECT_EQ(shown(40, 12), plain);  // -2 + 1
  MCursorOn();
  EXPECT_EQ(shown(40, 12), marked);
  pointer(41, 12);  // it moves with the mouse
  EXPECT_EQ(shown(40, 12), plain);
  EXPECT_EQ(shown(41, 12), marked);
}

TEST_F(Mouse, SoftwareCursorIsNeverInVideoMemory) {
  ismouse();
  MCursorText(0, 0x00FF, 0x1F00);
  MCursorOn();
  pc::gotoxy(4, 3);
  pc::putch('A');
  pointer(3, 2);
  EXPECT_EQ(shown(3, 2), 0x1F41);  // 'A' bright white on blue
  char cells[2] = {};
  pc::gettext(4, 3, 4, 3, cells);
  EXPECT_EQ(cells[0], 'A');
  EXPECT_EQ(cells[1], 0x07);
  EXPECT_EQ(headless::attr_at(3, 2), 0x07);
  EXPECT_EQ(pc::peek(0xB800, (2 * 80 + 3) * 2), 0x0741);
}

TEST_F(Mouse, AnyNonZeroTextTypeGivesTheHardwareCursor) {
  ismouse();
  headless::set_call_log(true);
  MCursorText(5, 0x0006, 0x0007);
  auto log = headless::call_log();
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "int86(33h,AX=000Ah,BX=0001h,CX=0006h,DX=0007h)");
  MCursorOn();
  pointer(30, 10);
  EXPECT_EQ(shown(30, 10), 0x0720);  // the cell keeps its colours
  const auto& image = pc::detail::machine().presented.image;
  EXPECT_TRUE(image.cursor_visible);
  EXPECT_EQ(image.cursor_col, 30);
  EXPECT_EQ(image.cursor_row, 10);
  MCursorText(0, 0x00FF, 0x1F00);
  EXPECT_EQ(shown(30, 10), 0x1F20);
  // Other types through the interrupt itself are ignored.
  mouse(0x0A, 7, 0, 0);
  EXPECT_EQ(shown(30, 10), 0x1F20);
}

// Where the terminal reports pixels, mode 6 takes the point within the cell; text modes
// still report whole cells.
TEST_F(Mouse, PixelReportsRefineThePositionInGraphicsMode) {
  set_mode(6);
  ismouse();
  qorn::pc::MouseReport report;
  report.col = 10;
  report.row = 5;
  report.sub_x = 3;
  report.sub_y = 7;
  pc::detail::mouse_driver_report(report);
  MButtonStatus();
  EXPECT_EQ(_mouse3, 83);
  EXPECT_EQ(_mouse4, 47);
  set_mode(3);
  ismouse();
  report.sub_x = 5;
  pc::detail::mouse_driver_report(report);
  MButtonStatus();
  EXPECT_EQ(_mouse3, 80);
  EXPECT_EQ(_mouse4, 40);
}

TEST_F(Mouse, ReportFloodKeepsEveryKeyAndTheLastPosition) {
  ismouse();
  for (int i = 0; i < 5000; ++i) headless::push_mouse(i % 80, i % 25, 0);
  headless::push_key(0x1E61);
  headless::push_mouse(7, 8, 0);
  MButtonStatus();
  EXPECT_EQ(_mouse3, 56);
  EXPECT_EQ(_mouse4, 64);
  EXPECT_EQ(pc::bioskey(0), 0x1E61);
}

TEST_F(Mouse, BitmapsHoldTheirValuesOneAfterTheOther) {
  struct Case {
    const std::int16_t* bitmap;
    int hot_x, hot_y;
    std::uint16_t screen0, screen15, cursor1, cursor15;
  };
  const Case cases[] = {
      {_Bitmap_StandardCursor, -1, -1, 0x3FFF, 0xFC3F, 0x4000, 0x0180},
      {_Bitmap_UpArrow, 5, 0, 0xF9FF, 0xF0FF, 0x0600, 0x0000},
      {_Bitmap_LeftArrow, 0, 3, 0xFE1F, 0xFFFF, 0x00C0, 0x0000},
      {_Bitmap_CheckMark, 6, 7, 0xFFF0, 0xFFFF, 0x0006, 0x0000},
      {_Bitmap_PointingHand, 5, 0, 0xE1FF, 0x0000, 0x1200, 0xFFFF},
      {_Bitmap_DiagonalCross, 7, 4, 0x07E0, 0xFFFF, 0x700E, 0x0000},
      {_Bitmap_RectangularCross, 7, 4, 0xFC3F, 0x0000, 0x0180, 0x0000},
      {_Bitmap_Hourglass, 7, 7, 0x0000, 0xFFFF, 0x7FFE, 0x0000},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(c.bitmap, _Bitmap_StandardCursor + 34 * i);
    EXPECT_EQ(c.bitmap[0], c.hot_x);
    EXPECT_EQ(c.bitmap[1], c.hot_y);
    EXPECT_EQ(static_cast<std::uint16_t>(c.bitmap[2]), c.screen0);
    EXPECT_EQ(static_cast<std::uint16_t>(c.bitmap[17]), c.screen15);
    EXPECT_EQ(static_cast<std::uint16_t>(c.bitmap[19]), c.cursor1);
    EXPECT_EQ(static_cast<std::uint16_t>(c.bitmap[33]), c.cursor15);
  }
  // Rows from the middle of the table, spot-checked whole.
  const std::uint16_t hand_cursor[16] = {0x1E00, 0x1200, 0x1200, 0x1200, 0x1200, 0x13FF,
                                         0x1249, 0x1249, 0xF249, 0x9001, 0x9001, 0x9001,
                                         0x8001, 0x8001, 0x8001, 0xFFFF};
  for (int row = 0; row < 16; ++row)
    EXPECT_EQ(static_cast<std::uint16_t>(_Bitmap_PointingHand[18 + row]), hand_cursor[row]);
  const std::uint16_t check_screen[16] = {0xFFF0, 0xFFE0, 0xFFC0, 0xFF81, 0xFF03, 0x0607,
                                          0x000F, 0x001F, 0xC03F, 0xF07F, 0xFFFF, 0xFFFF,
                                          0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
  for (int row = 0; row < 16; ++row)
    EXPECT_EQ(static_cast<std::uint16_t>(_Bitmap_CheckMark[2 + row]), check_screen[row]);
}

TEST_F(Mouse, GraphicsCursorTakesHotSpotAndMasksAndIgnoresANullPointer) {
  ismouse();
  MCursorGraphic(_Bitmap_UpArrow[0], _Bitmap_UpArrow[1], &_Bitmap_UpArrow[2]);
  pc::detail::MouseCursorView view = pc::detail::mouse_cursor_view();
  EXPECT_EQ(view.hot_x, 5);
  EXPECT_EQ(view.hot_y, 0);
  EXPECT_EQ(view.graphic[16 + 1], 0x0600);
  MCursorGraphic(_Bitmap_StandardCursor[0], _Bitmap_StandardCursor[1], &_Bitmap_StandardCursor[2]);
  view = pc::detail::mouse_cursor_view();
  EXPECT_EQ(view.hot_x, -1);
  EXPECT_EQ(view.hot_y, -1);
  MCursorGraphic(3, 3, nullptr);
  view = pc::detail::mouse_cursor_view();
  EXPECT_EQ(view.hot_x, -1);
  EXPECT_EQ(view.graphic[0], 0x3FFF);
}

// The graphics cursor of mode 6 in half-cell blocks: each shape a picture of its own, text
// outside it untouched, video memory never written.
TEST_F(Mouse, GraphicsCursorsAreDrawnDistinctlyInModeSix) {
  set_mode(6);
  ismouse();
  pc::cputs("Press left button to quit");
  MCursorOn();
  pointer(40, 12);
  const std::int16_t* shapes[] = {
      _Bitmap_StandardCursor, _Bitmap_UpArrow,       _Bitmap_LeftArrow,        _Bitmap_CheckMark,
      _Bitmap_PointingHand,   _Bitmap_DiagonalCross, _Bitmap_RectangularCross, _Bitmap_Hourglass};
  std::set<std::string> pictures;
  for (const std::int16_t* shape : shapes) {
    MCursorGraphic(shape[0], shape[1], shape + 2);
    std::string picture;
    for (int row = 0; row < 25; ++row)
      for (int col = 0; col < 80; ++col) picture += static_cast<char>(shown(col, row) & 0xFF);
    EXPECT_NE(picture.find('\xDB'), std::string::npos);
    EXPECT_EQ(picture.substr(0, 25), "Press left button to quit");
    pictures.insert(picture);
  }
  EXPECT_EQ(pictures.size(), 8u);
  EXPECT_EQ(headless::char_at(40, 12), ' ');
  // The standard arrow, hot spot (-1,-1): the mouse at (320,96) is column 40, half row 24,
  // so the image starts at column 41, half row 25 (the lower half of row 12). Its pixels
  // (1,1) and (1,2) are white: a full block at (42,13); pixel (0,0) is black.
  MCursorGraphic(_Bitmap_StandardCursor[0], _Bitmap_StandardCursor[1], &_Bitmap_StandardCursor[2]);
  EXPECT_EQ(shown(42, 13), 0x0FDB);
  EXPECT_EQ(shown(41, 12), 0x0F20);
  MCursorOff();
  EXPECT_EQ(shown(42, 13), 0x0720);
}

}  // namespace
