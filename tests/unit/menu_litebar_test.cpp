// The light-bar menu on the in-memory screen and keyboard: what only it does (its grid,
// title placements, messages, exit keys and one-call menu); menu_engine_test.cpp has what
// both kinds do alike.
#include <gtest/gtest.h>
#include <qorn.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "menu_test_support.h"
#include "pc/machine/call_log.h"

namespace {

namespace hl = qorn::pc::headless;
using namespace menu_test;

using namespace litebar_menu;

// Box-relative, 0-based cells.
std::uint8_t box_char(int bx, int by) {
  return hl::char_at(kLeftCol - 1 + bx, kTopRow - 1 + by);
}
std::uint8_t box_attr(int bx, int by) {
  return hl::attr_at(kLeftCol - 1 + bx, kTopRow - 1 + by);
}
std::string box_text(int bx, int by, int len) {
  std::string s;
  for (int i = 0; i < len; ++i) s += static_cast<char>(box_char(bx + i, by));
  return s;
}

class LiteBar : public HeadlessTest {};

TEST_F(LiteBar, PictureWithCentredTitleAndColours) {
  qorn::LITEBAR* lb = build(0);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  ASSERT_EQ(qorn::litebar_get(lb), 0);

  // W = 30, title of 4: 18 spare cells, 9 on each side, each side with one more line.
  EXPECT_EQ(box_char(0, 0), 0xDA);
  EXPECT_EQ(box_text(1, 0, 10), std::string(10, '\xC4'));
  EXPECT_EQ(box_text(11, 0, 8), "\xB4 Menu \xC3");
  EXPECT_EQ(box_text(19, 0, 10), std::string(10, '\xC4'));
  EXPECT_EQ(box_char(29, 0), 0xBF);
  EXPECT_EQ(box_attr(0, 0), kFrame);
  EXPECT_EQ(box_attr(11, 0), kFrame);
  EXPECT_EQ(box_attr(12, 0), kTitle);
  EXPECT_EQ(box_attr(17, 0), kTitle);
  EXPECT_EQ(box_attr(18, 0), kFrame);
  EXPECT_EQ(box_char(0, 3), 0xB3);
  EXPECT_EQ(box_char(29, 3), 0xB3);
  EXPECT_EQ(box_char(0, 5), 0xC0);
  EXPECT_EQ(box_char(29, 5), 0xD9);
  EXPECT_EQ(box_attr(15, 5), kFrame);
  EXPECT_EQ(box_attr(15, 3), kNormal);  // interior blank

  // The item under the bar has no separate hot character.
  EXPECT_EQ(box_text(1, 1, 7), " Alpha ");
  EXPECT_EQ(box_attr(2, 1), kHilite);
  EXPECT_EQ(box_attr(1, 1), kHilite);
  EXPECT_EQ(box_text(9, 1, 6), " Beta ");
  EXPECT_EQ(box_attr(9, 1), kNormal);
  EXPECT_EQ(box_attr(10, 1), kHot);
  EXPECT_EQ(box_attr(16, 1), kUnavail);
  EXPECT_EQ(box_attr(17, 1), kHot);
  EXPECT_EQ(box_text(1, 2, 5), "Plain");
  EXPECT_EQ(box_attr(1, 2), kText);
  EXPECT_EQ(box_text(1, 4, 12), "Alpha option");
  EXPECT_EQ(box_attr(1, 4), kMsg);
  EXPECT_EQ(box_attr(12, 4), kMsg);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, TitlePlacementsLeftAndRight) {
  for (std::int16_t placement : {1, 3}) {
    hl::install();
    qorn::LITEBAR* lb = build(0, 1, placement);
    ASSERT_NE(lb, nullptr);
    hl::push_key(kEsc);
    qorn::litebar_get(lb);
    const int mark = placement == 1 ? 2 : 20;  // 1 + B + 1 line cells before the mark
    EXPECT_EQ(box_text(mark, 0, 8), "\xB4 Menu \xC3") << placement;
    EXPECT_EQ(box_char(1, 0), 0xC4);
    EXPECT_EQ(box_char(28, 0), 0xC4);
    qorn::litebar_free(lb);
  }
}

TEST_F(LiteBar, WithoutTitleTheFrameTakesTheNormalAttributeButTheCorner) {
  qorn::LITEBAR* lb = build(0, 1, 0);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  qorn::litebar_get(lb);
  EXPECT_EQ(box_text(1, 0, 28), std::string(28, '\xC4'));
  EXPECT_EQ(box_attr(0, 0), kFrame);
  for (auto [bx, by] : {std::pair{1, 0}, {29, 0}, {0, 3}, {29, 3}, {0, 5}, {15, 5}, {29, 5}}) {
    EXPECT_EQ(box_attr(bx, by), kNormal) << bx << "," << by;
  }
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, NullFrameIsBlank) {
  qorn::LITEBAR* lb = build(0, 1, 0, nullptr);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  qorn::litebar_get(lb);
  for (auto [bx, by] : {std::pair{0, 0}, {5, 0}, {29, 0}, {0, 3}, {29, 3}, {0, 5}, {29, 5}}) {
    EXPECT_EQ(box_char(bx, by), ' ') << bx << "," << by;
  }
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, BarMoveRedrawsItemsAndWipesTheLongerMessage) {
  qorn::LITEBAR* lb = build(0);
  ASSERT_NE(lb, nullptr);
  hl::push_keys({kRight, kEsc});
  qorn::litebar_get(lb);
  // Alpha back in its colours with its hot character, Beta under the bar.
  EXPECT_EQ(box_attr(1, 1), kNormal);
  EXPECT_EQ(box_attr(2, 1), kHot);
  EXPECT_EQ(box_attr(3, 1), kNormal);
  EXPECT_EQ(box_attr(9, 1), kHilite);
  EXPECT_EQ(box_attr(10, 1), kHilite);
  // 5 characters of the new message, 7 blanks of the old one's rest in the interior colour.
  EXPECT_EQ(box_text(1, 4, 12), "Beta!       ");
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(box_attr(i, 4), kMsg) << i;
  for (int i = 6; i <= 12; ++i) EXPECT_EQ(box_attr(i, 4), kNormal) << i;

  // Beta -> Ecole (no message): the 5 characters go.
  hl::push_keys({kDown, kEsc});
  qorn::litebar_get(lb);
  EXPECT_EQ(box_text(1, 4, 5), "     ");
  EXPECT_EQ(box_attr(1, 4), kNormal);

  // Between two items without messages nothing is written at the message place: the
  // cursor goes there in the message colour, and no character follows.
  hl::set_call_log(true);
  hl::push_keys({kLeft, kEsc});
  qorn::litebar_get(lb);
  const std::vector<std::string> log = hl::call_log();
  std::size_t at = log.size();
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (log[i] == "gotoxy(2,5)") at = i;
  }
  ASSERT_LT(at + 1, log.size());
  EXPECT_EQ(log[at + 1], "textattr(79)");
  for (std::size_t i = at + 1; i < log.size(); ++i) {
    EXPECT_EQ(log[i].find("putch"), std::string::npos) << log[i];
    EXPECT_EQ(log[i].find("cputs"), std::string::npos) << log[i];
    EXPECT_EQ(log[i].find("puttext"), std::string::npos) << log[i];
  }
  EXPECT_EQ(box_text(1, 4, 12), std::string(12, ' '));
  EXPECT_EQ(lb->current->number, 4);
  qorn::litebar_free(lb);
}

// The caller's cursor comes back by comparing it with where the run left the cursor in the
// box, which is the message place after every bar move, message or not.
TEST_F(LiteBar, CallersCursorComesBackAfterAMoveBetweenItemsWithoutMessages) {
  qorn::pc::gotoxy(15, 4);  // where the bar's text ends in the box: (15, 4) there too
  qorn::LITEBAR* lb = build(0, 4);
  ASSERT_NE(lb, nullptr);
  hl::push_keys({kRight, kEnter});  // Delta to Ecole, neither with a message
  EXPECT_EQ(qorn::litebar_get(lb), 5);
  EXPECT_EQ(hl::cursor().col, 14);
  EXPECT_EQ(hl::cursor().row, 3);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, HotKeyOfAnotherItemMovesTheBarAndItsMessage) {
  qorn::LITEBAR* lb = build(0);
  ASSERT_NE(lb, nullptr);
  hl::push_text("B");
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  EXPECT_EQ(box_attr(2, 1), kHot);  // Alpha left the bar
  EXPECT_EQ(box_attr(10, 1), kHilite);
  EXPECT_EQ(box_text(1, 4, 12), "Beta!       ");
  EXPECT_EQ(box_attr(5, 4), kMsg);
  EXPECT_EQ(box_attr(6, 4), kNormal);
  qorn::litebar_free(lb);
}

// An exit key is no Escape: only the close on every return takes the menu down for it.
TEST_F(LiteBar, ExitKeyClosesOnlyUnderCloseOnEveryReturn) {
  fill_screen('a', 7);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::LITEBAR* lb = build(0x4004);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kAltQ);
  EXPECT_EQ(qorn::litebar_get(lb), 1272);
  EXPECT_EQ(box_char(0, 0), 0xDA);
  EXPECT_FALSE(hl::cursor().visible);
  qorn::litebar_free(lb);

  hl::install();
  fill_screen('a', 7);
  lb = build(0x8004);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kAltQ);
  EXPECT_EQ(qorn::litebar_get(lb), 1272);
  EXPECT_EQ(screen_cells(), before);
  EXPECT_TRUE(hl::cursor().visible);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, HotKeyOfTheCurrentItemDoesNotRedraw) {
  qorn::LITEBAR* lb = build(0x0020);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  qorn::litebar_get(lb);
  hl::set_call_log(true);
  hl::push_text("a");
  EXPECT_EQ(qorn::litebar_get(lb), 1);
  for (const std::string& call : hl::call_log()) {
    EXPECT_EQ(call.find("putch"), std::string::npos) << call;
    EXPECT_EQ(call.find("puttext"), std::string::npos) << call;
  }
  qorn::litebar_free(lb);
}

// A record closed on Escape is not drawn again by the next run.
TEST_F(LiteBar, ClosedRecordIsNotDrawnAgain) {
  qorn::LITEBAR* lb = build(0x4004);
  ASSERT_NE(lb, nullptr);
  hl::push_keys({kRight, kEnter});
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  fill_screen('K', 7);
  const std::vector<std::uint8_t> after_close = [&] {
    hl::push_key(kEsc);
    EXPECT_EQ(qorn::litebar_get(lb), 0);
    return screen_cells();
  }();
  hl::push_key(kEnter);
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  EXPECT_EQ(screen_cells(), after_close);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, CloseOnEveryReturnWithoutRestoreLeavesThePicture) {
  qorn::LITEBAR* lb = build(0x8000);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEnter);
  EXPECT_EQ(qorn::litebar_get(lb), 1);
  EXPECT_EQ(box_char(0, 0), 0xDA);
  EXPECT_TRUE(hl::cursor().visible);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, LinksWrapAroundTheRingAndNegativesGiveTheFirst) {
  Items items;
  std::int16_t right[6] = {6, -5, 0, 0, 0, 0};  // 6 steps from Alpha in a ring of 5: Beta
  qorn::LITEBAR* lb = qorn::litebar_alloc(
      kLeftCol, kTopRow, kRightCol, kBottomRow, qorn::frame1, "", 0, 6, items.texts, items.left,
      right, items.up, items.down, items.hot, items.flags, items.x, items.y, items.messages, 2, 5,
      0, nullptr, kFrame, kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, kMsg, 1,
      0);
  ASSERT_NE(lb, nullptr);
  EXPECT_EQ(lb->first->right->number, 2);
  EXPECT_EQ(lb->first->next->right->number, 1);
  EXPECT_EQ(lb->keys, nullptr);
  EXPECT_EQ(lb->first->prev->number, 5);
  EXPECT_EQ(lb->first->prev->next, lb->first);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, OneCallMenuRestoresAndReleases) {
  fill_screen('a', 7);
  const std::vector<std::uint8_t> before = screen_cells();
  Items items;
  hl::push_text("b");  // folded: the one-call menu ignores case
  // 0x2000 in the caller's bits must not release the menu a second time.
  const std::int16_t k = qorn::menu_litebar(
      kLeftCol, kTopRow, kRightCol, kBottomRow, qorn::frame1, "Menu", 2, 6, items.texts, items.left,
      items.right, items.up, items.down, items.hot, items.flags, items.x, items.y, items.messages,
      2, 5, 2, items.keys, kFrame, kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText,
      kMsg, 1, 0x2000);
  EXPECT_EQ(k, 2);
  EXPECT_EQ(screen_cells(), before);
  EXPECT_TRUE(hl::cursor().visible);
}

TEST_F(LiteBar, OneCallMenuReportsAFailedBuild) {
  Items items;
  const std::int16_t k = qorn::menu_litebar(
      kLeftCol, kTopRow, kRightCol, kBottomRow, qorn::frame1, "Menu", 9, 6, items.texts, items.left,
      items.right, items.up, items.down, items.hot, items.flags, items.x, items.y, items.messages,
      2, 5, 2, items.keys, kFrame, kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText,
      kMsg, 1, 0);
  EXPECT_EQ(k, -1);
  EXPECT_EQ(qorn::litebarerrno, 4);
}

}  // namespace
