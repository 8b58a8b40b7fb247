// The light-bar menu on the in-memory screen and keyboard.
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

// Attributes, all different so that every cell tells which one it got.
constexpr std::uint8_t kFrame = 0x1F, kTitle = 0x1C, kNormal = 0x0E, kHot = 0x0C, kHilite = 0x79,
                       kUnavail = 0x03, kUnavailHilite = 0x30, kText = 0x0A, kMsg = 0x4F;

// A 30 x 6 box at columns 11..40, rows 5..10 (0-based on the screen: 10..39, 4..9).
constexpr int kLeftCol = 11, kTopRow = 5, kRightCol = 40, kBottomRow = 10;

// The items, with the ring positions Alpha 0, Beta 1, Gamma 2, Delta 3, Ecole 4 (Plain is
// plain text). Gamma is selectable and unavailable; Ecole's hot character is 0x80.
struct Items {
  const char* texts[6] = {" Alpha ",
                          " Beta ",
                          " Gamma ",
                          "Plain",
                          " Delta ",
                          "\x80"
                          "cole"};
  std::int16_t left[6] = {-1, 0, 1, -1, -1, 3};
  std::int16_t right[6] = {1, 2, -1, -1, 4, -1};
  std::int16_t up[6] = {-1, -1, -1, -1, 0, 1};
  std::int16_t down[6] = {3, 4, -1, -1, -1, -1};
  std::int16_t hot[6] = {1, 1, 1, -1, 1, 0};
  std::uint8_t flags[6] = {1, 1, 3, 4, 1, 1};
  std::int16_t x[6] = {1, 9, 16, 1, 1, 9};
  std::int16_t y[6] = {1, 1, 1, 2, 3, 3};
  const char* messages[6] = {"Alpha option", "Beta!", nullptr, nullptr, nullptr, nullptr};
  std::int16_t keys[2] = {272, 'q'};
};

qorn::LITEBAR* build(std::uint16_t flags, std::int16_t initial = 1, std::int16_t placement = 2,
                     const char* frame = qorn::frame1, const char* title = "Menu") {
  static Items items;
  return qorn::litebar_alloc(kLeftCol, kTopRow, kRightCol, kBottomRow, frame, title, placement, 6,
                             items.texts, items.left, items.right, items.up, items.down, items.hot,
                             items.flags, items.x, items.y, items.messages, 2, 5, 2, items.keys,
                             kFrame, kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite,
                             kText, kMsg, initial, flags);
}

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
class LiteBarKeys : public HeadlessTestWith<KeyPath> {};

TEST_P(LiteBarKeys, ResultAndBarPosition) {
  const KeyPath& c = GetParam();
  qorn::LITEBAR* lb = build(c.flags, c.initial);
  ASSERT_NE(lb, nullptr);
  for (std::uint16_t k : c.keys) hl::push_key(k);
  EXPECT_EQ(qorn::litebar_get(lb), c.result);
  EXPECT_EQ(lb->current->number, c.current_after);
  EXPECT_EQ(hl::pending_input(), 0u);
  qorn::litebar_free(lb);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, LiteBarKeys,
    ::testing::Values(
        KeyPath{"EnterOnInitial", 0, 1, {kEnter}, 1, 1},
        KeyPath{"RightThenEnter", 0, 1, {kRight, kEnter}, 2, 2},
        KeyPath{"NullLinksChangeNothing", 0, 1, {kLeft, kUp, kEnter}, 1, 1},
        KeyPath{"DownLink", 0, 1, {kDown, kEnter}, 4, 4},
        KeyPath{"ChainOfLinks", 0, 1, {kDown, kRight, kUp, kEnter}, 2, 2},
        KeyPath{"EnterIgnoredOnUnavailable", 0, 1, {kRight, kRight, kEnter, kEsc}, 0, 3},
        KeyPath{"EnterAcceptedOnUnavailableUnder0002", 0x0002, 3, {kEnter}, 3, 3},
        KeyPath{"HotKeyOfAnotherItem", 0, 1, {0x3042 /* B */}, 2, 2},
        KeyPath{"HotKeyIsCaseExactWithout0020", 0, 1, {0x3062 /* b */, kEsc}, 0, 1},
        KeyPath{"HotKeyFoldedWith0020", 0x0020, 1, {0x3062 /* b */}, 2, 2},
        KeyPath{"HotKeyOfUnavailableItemChooses", 0, 1, {0x2247 /* G */}, 3, 3},
        KeyPath{"HotCharacterAbove127NeverMatches", 0x0020, 1, {0x0080, kEsc}, 0, 1},
        KeyPath{"AltQExitKeyLeavesTheBar", 0, 1, {kRight, kAltQ}, 1272, 2},
        KeyPath{"ExitKeyFoldedWith0020", 0x0020, 1, {0x1071 /* q */}, 1081, 1},
        KeyPath{"ExitKeyExactWithout0020", 0, 1, {0x1071 /* q */}, 1113, 1},
        KeyPath{"UnknownKeysAreIgnored", 0, 1, {0x3B00 /* F1 */, 0x2C7A /* z */, kEnter}, 1, 1},
        KeyPath{"Escape", 0, 1, {kEsc}, 0, 1}, KeyPath{"InitialZeroIsFirst", 0, 0, {kEnter}, 1, 1},
        KeyPath{"InitialAboveCountIsFirst", 0, 9, {kEnter}, 1, 1},
        KeyPath{"InitialFourth", 0, 4, {kEnter}, 4, 4}),
    CaseName());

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

TEST_F(LiteBar, UnavailableItemUnderTheBarAndAfterIt) {
  qorn::LITEBAR* lb = build(0, 3);  // the bar starts on Gamma
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  qorn::litebar_get(lb);
  for (int i = 16; i <= 22; ++i) EXPECT_EQ(box_attr(i, 1), kUnavailHilite) << i;
  hl::push_keys({kLeft, kRight, kLeft, kEsc});
  qorn::litebar_get(lb);
  EXPECT_EQ(box_attr(16, 1), kUnavail);
  EXPECT_EQ(box_attr(17, 1), kHot);
  EXPECT_EQ(box_attr(18, 1), kUnavail);
  EXPECT_EQ(box_attr(9, 1), kHilite);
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

TEST_F(LiteBar, StaysOpenWithoutCloseBitsAndGivesTheCallerItsState) {
  qorn::pc::window(3, 3, 60, 20);
  qorn::pc::textattr(0x17);
  qorn::pc::gotoxy(5, 6);
  qorn::TEXTSTATE before{};
  qorn::pc::gettextinfo(&before);
  qorn::LITEBAR* lb = build(0x0004);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::litebar_get(lb), 0);
  qorn::TEXTSTATE after{};
  qorn::pc::gettextinfo(&after);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(box_char(0, 0), 0xDA);  // still on the screen
  EXPECT_FALSE(hl::cursor().visible);
  // A second run goes on where the first left the bar.
  hl::push_keys({kRight, kEnter});
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, CloseOnEscapePutsBackTheScreenOfBuildTime) {
  fill_screen('a', 7);
  const std::vector<std::uint8_t> at_build = screen_cells();
  qorn::LITEBAR* lb = build(0x4004);
  ASSERT_NE(lb, nullptr);
  fill_screen('K', 7);  // the screen changes between build and run
  std::vector<std::uint8_t> expected = screen_cells();
  for (int row = kTopRow - 1; row < kBottomRow; ++row) {
    for (int col = kLeftCol - 1; col < kRightCol; ++col) {
      const std::size_t i = static_cast<std::size_t>(row * 80 + col) * 2;
      expected[i] = at_build[i];
      expected[i + 1] = at_build[i + 1];
    }
  }
  hl::push_keys({kRight, kEnter});
  EXPECT_EQ(qorn::litebar_get(lb), 2);  // no close: the menu stays up
  EXPECT_EQ(box_char(0, 0), 0xDA);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::litebar_get(lb), 0);
  EXPECT_EQ(screen_cells(), expected);
  EXPECT_TRUE(hl::cursor().visible);
  // A closed record is not drawn again.
  hl::push_key(kEnter);
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  EXPECT_EQ(screen_cells(), expected);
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

TEST_F(LiteBar, CloseWithReleaseFreesTheRecord) {
  // Under the sanitizers a leak or a second release would fail this test.
  qorn::LITEBAR* lb = build(0x6004);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::litebar_get(lb), 0);
}

TEST_F(LiteBar, CursorOptions) {
  const std::uint16_t shape = hl::cursor().shape;
  {
    qorn::LITEBAR* lb = build(0x0010);
    hl::push_key(kEnter);
    qorn::litebar_get(lb);
    EXPECT_TRUE(hl::cursor().visible);
    EXPECT_EQ(hl::cursor().shape, shape);
    qorn::litebar_free(lb);
  }
  {
    hl::install();
    hl::set_call_log(true);
    qorn::LITEBAR* lb = build(0x8008);
    hl::push_key(kEnter);
    qorn::litebar_get(lb);
    for (const std::string& call : hl::call_log()) {
      const bool sets_shape =
          call.find("int86(10h") != std::string::npos && call.find("AX=01") != std::string::npos;
      EXPECT_FALSE(sets_shape) << call;
    }
    qorn::litebar_free(lb);
  }
}

int idle_calls = 0;
void count_idle() {
  ++idle_calls;
}

TEST_F(LiteBar, IdleHookAfterEveryPollIncludingTheOneWithTheKey) {
  idle_calls = 0;
  qorn::_idle_menu = count_idle;
  qorn::LITEBAR* lb = build(0x0080);
  hl::push_idle(3);
  hl::push_key(kEnter);
  EXPECT_EQ(qorn::litebar_get(lb), 1);
  EXPECT_EQ(idle_calls, 4);
  // Without the bit the hook is left alone.
  hl::push_idle(3);
  lb->flags = 0;
  hl::push_key(kEnter);
  qorn::litebar_get(lb);
  EXPECT_EQ(idle_calls, 4);
  qorn::_idle_menu = nullptr;
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, IdleBitWithoutAHookIsHarmless) {
  qorn::_idle_menu = nullptr;
  qorn::LITEBAR* lb = build(0x0080);
  hl::push_idle(2);
  hl::push_key(kEnter);
  EXPECT_EQ(qorn::litebar_get(lb), 1);
  qorn::litebar_free(lb);
}

TEST_F(LiteBar, DesqviewReadersNeverPauseBecauseTheMenuPollsWithoutWaiting) {
  qorn::_dvmajor = 2;
  qorn::LITEBAR* lb = build(0x0060);
  hl::set_call_log(true);
  hl::push_idle(5);
  hl::push_text("b");
  EXPECT_EQ(qorn::litebar_get(lb), 2);
  for (const std::string& call : hl::call_log()) {
    EXPECT_EQ(call.find("int86(15h"), std::string::npos) << call;
  }
  qorn::_dvmajor = 0;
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
