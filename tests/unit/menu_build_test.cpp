// Building menus: failure codes with everything released, and callers' titles, texts and
// messages that break the size limits being kept inside the box.
#include <gtest/gtest.h>
#include <qorn.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu/menu_internal.h"
#include "menu_test_support.h"

namespace {

namespace hl = qorn::pc::headless;
using namespace menu_test;
using qorn::menu_testing::fail_allocation;

// True when no cell outside the 1-based box differs between the two screens.
bool same_outside(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b, int left,
                  int top, int right, int bottom) {
  // The screen is 80 x 25 cells of two bytes each. Row 2, column 31 sits at byte index
  // ((2-1)*80+30)*2 = 220.
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (col >= left && col <= right && row >= top && row <= bottom) continue;
      const std::size_t i = static_cast<std::size_t>((row - 1) * 80 + col - 1) * 2;
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    }
  }
  return true;
}

class MenuBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    hl::install();
    // fail_allocation(0) disarms any injected failure; the tests also read its result as the
    // number of allocations made since its previous call.
    fail_allocation(0);
  }
  // Disarmed again so that a failure inside a loop cannot leave injection armed for the next test.
  void TearDown() override { fail_allocation(0); }
};

// A light bar of five selectable items, one plain item and two exit keys.
qorn::LITEBAR* build_litebar(std::int16_t placement = 2, std::int16_t n = 6) {
  static const char* const texts[6] = {" A ", " B ", " C ", "plain", " D ", " E "};
  static const std::int16_t links[6] = {1, 2, 3, 0, 4, 0};
  static const std::int16_t hot[6] = {1, 1, 1, -1, 1, 1};
  // " C " carries both low bits (3); "plain" carries only 4 and has no hot key (-1).
  static const std::uint8_t flags[6] = {1, 1, 3, 4, 1, 1};
  static const std::int16_t x[6] = {1, 5, 9, 1, 1, 5};
  static const std::int16_t y[6] = {1, 1, 1, 2, 3, 3};
  static const char* const messages[6] = {"a", nullptr, nullptr, nullptr, nullptr, nullptr};
  // 272 is 256 + 0x10, the code the key-table rule gives for Alt-Q's word 0x1000.
  static const std::int16_t keys[2] = {272, 273};
  return qorn::litebar_alloc(11, 5, 40, 10, qorn::frame1, "Menu", placement, n, texts, links, links,
                             links, links, hot, flags, x, y, messages, 2, 5, 2, keys, 0x1F, 0x1C,
                             0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 0x4F, 1, 0);
}

const char* const kPopTexts[9] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                                  " Zmodem", " Disabled", " Other", ""};
const std::int16_t kPopHot[9] = {-1, -1, -1, 1, 1, 1, -1, -1, -1};
const std::uint8_t kPopFlags[9] = {4, 4, 4, 1, 1, 1, 2, 1, 4};
// No entry has the selectable bit, so with these options nothing can be selected and popup_alloc
// fails with code 7.
const std::uint8_t kAllPlain[9] = {4, 4, 4, 4, 4, 2, 2, 4, 4};

// The pop-up has no count argument. Box rows 4..14 leave 14-4+1-2 = 9 interior rows, one for each
// of the nine texts.
qorn::POPUP* build_popup(std::int16_t placement = 2, const std::uint8_t* flags = kPopFlags) {
  return qorn::popup_alloc(8, 4, 25, 14, qorn::frame2, "Upload", placement, kPopTexts, kPopHot,
                           flags, 0x1F, 0x0C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, 0x4027);
}

TEST_F(MenuBuild, LitebarAllocationFailuresReleaseEverything) {
  fill_screen('a', 19);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::LITEBAR* lb = build_litebar();
  ASSERT_NE(lb, nullptr);
  qorn::litebar_free(lb);
  // A good build is counted first, so each of its allocations can then be made to fail in turn.
  const int made = fail_allocation(0);
  // record, saved screen, picture, five item nodes, two exit keys
  const std::vector<std::int16_t> codes = {1, 2, 3, 5, 5, 5, 5, 5, 8, 8};
  ASSERT_EQ(made, static_cast<int>(codes.size()));
  // Each failing allocation must return null and set its own code. The final screen comparison
  // shows that the saved screen was put back and no partial box was left behind.
  for (int nth = 1; nth <= made; ++nth) {
    fail_allocation(nth);
    EXPECT_EQ(build_litebar(), nullptr) << nth;
    EXPECT_EQ(qorn::litebarerrno, codes[static_cast<std::size_t>(nth - 1)]) << nth;
    fail_allocation(0);
  }
  EXPECT_EQ(screen_cells(), before);
}

TEST_F(MenuBuild, PopupAllocationFailuresReleaseEverything) {
  fill_screen('a', 19);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::POPUP* pm = build_popup();
  ASSERT_NE(pm, nullptr);
  qorn::popup_free(pm);
  const int made = fail_allocation(0);
  // record, saved screen, picture, then a node and a text copy for each of four items
  const std::vector<std::int16_t> codes = {1, 2, 3, 5, 6, 5, 6, 5, 6, 5, 6};
  ASSERT_EQ(made, static_cast<int>(codes.size()));
  for (int nth = 1; nth <= made; ++nth) {
    fail_allocation(nth);
    EXPECT_EQ(build_popup(), nullptr) << nth;
    EXPECT_EQ(qorn::popuperrno, codes[static_cast<std::size_t>(nth - 1)]) << nth;
    fail_allocation(0);
  }
  EXPECT_EQ(screen_cells(), before);
}

TEST_F(MenuBuild, BadPlacementAndNoSelectableItem) {
  // -1, 4 and 300 lie on both sides of the accepted range 0..3; build_small below succeeds with
  // placement 0.
  for (std::int16_t placement : {-1, 4, 300}) {
    EXPECT_EQ(build_litebar(placement), nullptr);
    EXPECT_EQ(qorn::litebarerrno, 4);
    EXPECT_EQ(build_popup(placement), nullptr);
    EXPECT_EQ(qorn::popuperrno, 4);
  }
  // A light bar of zero entries has nothing to select and gets code 7, the same as a pop-up whose
  // rows are all non-selectable.
  EXPECT_EQ(build_litebar(2, 0), nullptr);
  EXPECT_EQ(qorn::litebarerrno, 7);
  EXPECT_EQ(build_popup(2, kAllPlain), nullptr);
  EXPECT_EQ(qorn::popuperrno, 7);
}

// Error codes are written only on failure, so the values 99 and 98 must survive two good builds.
// They are reset to 0 afterwards so later tests start clean.
TEST_F(MenuBuild, SuccessLeavesTheErrorCodes) {
  qorn::litebarerrno = 99;
  qorn::popuperrno = 98;
  qorn::LITEBAR* lb = build_litebar();
  qorn::POPUP* pm = build_popup();
  EXPECT_EQ(qorn::litebarerrno, 99);
  EXPECT_EQ(qorn::popuperrno, 98);
  qorn::litebar_free(lb);
  qorn::popup_free(pm);
  qorn::litebarerrno = 0;
  qorn::popuperrno = 0;
}

TEST_F(MenuBuild, TitleTooLongIsCutBeforeTheCorner) {
  const char* text[1] = {"x"};
  const std::int16_t zero[1] = {0};
  const std::uint8_t one[1] = {1};
  const char* no_message[1] = {nullptr};
  const std::int16_t inside[1] = {1};
  // The top row is ten cells wide. After the opening corner and the title mark, only six or seven
  // title characters fit before the closing corner, so the title is cut rather than run past
  // column 40.
  const std::vector<std::string> expected = {
      "\xDA\xC4\xB4 Far t\xBF",  // placement 1: one line, the mark, the title cut
      "\xDA\xB4 Far to\xBF",     // placement 2: no line before the mark
      "\xDA\xB4 Far to\xBF",     // placement 3
  };
  for (std::int16_t placement = 1; placement <= 3; ++placement) {
    // The screen is reinstalled and refilled each round, so the light bar and the pop-up are drawn
    // on the same background.
    hl::install();
    fill_screen('a', 19);
    const std::vector<std::uint8_t> before = screen_cells();
    qorn::LITEBAR* lb = qorn::litebar_alloc(
        31, 3, 40, 5, qorn::frame1, "Far too long a title", placement, 1, text, zero, zero, zero,
        zero, zero, one, inside, inside, no_message, 1, 1, 0, nullptr, 0x1F, 0x1C, 0x0E, 0x0C, 0x79,
        0x03, 0x30, 0x0A, 0x4F, 1, 0x0000);
    ASSERT_NE(lb, nullptr);
    // Enter picks the only item, 1. The frame stays on screen after litebar_get returns, so row 2
    // can be read afterwards.
    hl::push_key(kEnter);
    EXPECT_EQ(qorn::litebar_get(lb), 1);
    EXPECT_EQ(hl::row_bytes(2).substr(30, 10), expected[static_cast<std::size_t>(placement - 1)])
        << placement;
    EXPECT_TRUE(same_outside(before, screen_cells(), 31, 3, 40, 5)) << placement;
    qorn::litebar_free(lb);

    const char* rows[1] = {"x"};
    qorn::POPUP* pm =
        qorn::popup_alloc(31, 3, 40, 5, qorn::frame1, "Far too long a title", placement, rows, zero,
                          one, 0x1F, 0x1C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, 0);
    ASSERT_NE(pm, nullptr);
    hl::push_key(kEnter);
    EXPECT_EQ(qorn::popup_get(pm), 1);
    EXPECT_EQ(hl::row_bytes(2).substr(30, 10), expected[static_cast<std::size_t>(placement - 1)]);
    EXPECT_TRUE(same_outside(before, screen_cells(), 31, 3, 40, 5)) << placement;
    qorn::popup_free(pm);
  }
}

// A 10 x 2 light bar at columns 31..40, rows 3..4, without a frame.
qorn::LITEBAR* build_small(const char* const* texts, const std::int16_t* x, const std::int16_t* y,
                           const std::uint8_t* flags, const char* const* messages,
                           std::int16_t msg_x, std::int16_t msg_y) {
  // Entry 0 links right to entry 1 and entry 1 links left to entry 0; -1 means no neighbour. Right
  // and Left therefore move only between the first two entries.
  static const std::int16_t left[3] = {-1, 0, -1};
  static const std::int16_t right[3] = {1, -1, -1};
  static const std::int16_t none[3] = {-1, -1, -1};
  // With no frame and no title, the picture is the whole 10 x 2 box. Item positions count from 0,
  // so x 8, y 1 is cell 1*10+8 = 18. The message position (5, 2) in the next test lands on cell
  // 14, so messages count from 1.
  return qorn::litebar_alloc(31, 3, 40, 4, nullptr, nullptr, 0, 3, texts, left, right, none, none,
                             none, flags, x, y, messages, msg_x, msg_y, 0, nullptr, 0x1F, 0x1C,
                             0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 0x4F, 1, 0);
}

TEST_F(MenuBuild, ItemsPastThePictureAreClippedAndNeverScrollTheBox) {
  fill_screen('a', 19);
  const std::vector<std::uint8_t> before = screen_cells();
  // "LongText" starts at cell 18 of 20: only "Lo" fits, ending in the bottom-right cell.
  // " Xy" starts two cells before the picture: only "y" is drawn.
  const char* texts[3] = {"Top", "LongText", " Xy"};
  const std::int16_t x[3] = {1, 8, -2};
  const std::int16_t y[3] = {0, 1, 0};
  const std::uint8_t flags[3] = {1, 1, 4};
  const char* messages[3] = {nullptr, nullptr, nullptr};
  qorn::LITEBAR* lb = build_small(texts, x, y, flags, messages, 1, 1);
  ASSERT_NE(lb, nullptr);
  // Right, Left, Right leaves the bar on "LongText" when Esc ends the call with 0.
  hl::push_keys({kRight, kLeft, kRight, kEsc});
  EXPECT_EQ(qorn::litebar_get(lb), 0);
  EXPECT_EQ(hl::row_bytes(2).substr(30, 10), "yTop      ");
  EXPECT_EQ(hl::row_bytes(3).substr(30, 10), "        Lo");
  EXPECT_EQ(hl::attr_at(39, 3), 0x79);  // under the bar, written in place
  // row_bytes and attr_at count from 0, so (31, 2) is the 'T' of "Top" at screen column 32, drawn
  // 0x0E.
  EXPECT_EQ(hl::attr_at(31, 2), 0x0E);
  EXPECT_TRUE(same_outside(before, screen_cells(), 31, 3, 40, 4));
  qorn::litebar_free(lb);
}

TEST_F(MenuBuild, MessagesPastThePictureAreClippedAndTheirWipeToo) {
  fill_screen('a', 19);
  const std::vector<std::uint8_t> before = screen_cells();
  const char* texts[3] = {"A", "B", "-"};
  const std::int16_t x[3] = {0, 2, 9};
  const std::int16_t y[3] = {0, 0, 0};
  const std::uint8_t flags[3] = {1, 1, 4};
  const char* messages[3] = {nullptr, "Wide message", nullptr};  // from cell 14: 6 cells fit
  qorn::LITEBAR* lb = build_small(texts, x, y, flags, messages, 5, 2);
  ASSERT_NE(lb, nullptr);
  // Right moves to "B", whose message is drawn on the second row of the box and is still there
  // after Esc.
  hl::push_keys({kRight, kEsc});
  qorn::litebar_get(lb);
  EXPECT_EQ(hl::row_bytes(3).substr(30, 10), "    Wide m");
  EXPECT_EQ(hl::attr_at(39, 3), 0x4F);
  // Moving back to "A", which has no message, wipes the message cells. The wipe is clipped at the
  // box edge as well, and the wiped last cell takes attribute 0x0E.
  hl::push_keys({kLeft, kEsc});
  qorn::litebar_get(lb);
  EXPECT_EQ(hl::row_bytes(2).substr(30, 10), "A B      -");
  EXPECT_EQ(hl::row_bytes(3).substr(30, 10), "          ");
  EXPECT_EQ(hl::attr_at(39, 3), 0x0E);
  EXPECT_TRUE(same_outside(before, screen_cells(), 31, 3, 40, 4));
  qorn::litebar_free(lb);
}

TEST_F(MenuBuild, BoxesWithoutRoomDrawNothingOutside) {
  fill_screen('a', 19);
  const std::vector<std::uint8_t> before = screen_cells();
  const char* texts[3] = {"Top", "Two", "x"};
  const std::int16_t x[3] = {0, 0, 0};
  const std::int16_t y[3] = {0, 0, 0};
  const std::uint8_t flags[3] = {1, 1, 4};
  const char* messages[3] = {"m", nullptr, nullptr};
  // right before left: no cell at all
  qorn::LITEBAR* lb = qorn::litebar_alloc(31, 3, 30, 4, qorn::frame2, "T", 2, 3, texts, x, x, x, x,
                                          x, flags, x, y, messages, 1, 1, 0, nullptr, 0x1F, 0x1C,
                                          0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 0x4F, 1, 0);
  ASSERT_NE(lb, nullptr);
  hl::push_key(kEnter);
  // Even with no cell to draw into, Enter still selects item 1.
  EXPECT_EQ(qorn::litebar_get(lb), 1);
  qorn::litebar_free(lb);
  // A one-cell pop-up has no interior row, hence no item.
  EXPECT_EQ(qorn::popup_alloc(5, 5, 5, 5, qorn::frame2, "T", 2, texts, x, flags, 0x1F, 0x1C, 0x0E,
                              0x0C, 0x79, 0x03, 0x30, 0x0A, 1, 0),
            nullptr);
  EXPECT_EQ(qorn::popuperrno, 7);
  // A pop-up two columns wide has an interior of no width; its items are empty.
  const std::int16_t hot[1] = {0};
  qorn::POPUP* pm = qorn::popup_alloc(5, 5, 6, 7, qorn::frame2, nullptr, 0, texts, hot, flags, 0x1F,
                                      0x1C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, 0);
  ASSERT_NE(pm, nullptr);
  // Item text is cut to the interior width, here 0, so the first item's copy is empty.
  EXPECT_STREQ(pm->first->text, "");
  // A 't' typed for the cut text "Top" selects nothing, so the Esc that follows makes popup_get
  // return 0.
  hl::push_key(0x1474 /* t */);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::popup_get(pm), 0);
  qorn::popup_free(pm);
  // Only the two-column pop-up is checked here; the one-cell pop-up was never built.
  EXPECT_TRUE(same_outside(before, screen_cells(), 5, 5, 6, 7));
}

// Which entries of the caller's list become items: what the bar and the hot keys can reach
// and the colour each entry is drawn in, for item flag bytes with and without
// MENU_SKIP_UNAVAILABLE. isHiliteable, which callers may ask too, must agree with the menu.
struct EntryCase {
  const char* name;
  std::uint8_t flags;
  std::uint16_t options;
  bool selectable;
  std::uint8_t colour;
};

// gtest calls this overload to print a parameter, so a failing case shows its name rather than raw
// bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.name;
}

class MenuEntries : public HeadlessTestWith<EntryCase> {};

TEST_P(MenuEntries, HotKeyReachesOnlySelectableEntries) {
  const EntryCase& c = GetParam();
  // Row 1 an ordinary item, row 2 the entry under test; interior columns 2..11 of rows 2..3.
  const char* texts[2] = {" Alpha", " Beta"};
  const std::int16_t hot[2] = {1, 1};
  // The first entry is always selectable, so the pop-up can still be built when the entry under
  // test does not become an item.
  const std::uint8_t flags[2] = {qorn::MENU_ITEM_SELECTABLE, c.flags};
  qorn::POPUP* pm = qorn::popup_alloc(1, 1, 12, 4, qorn::frame1, nullptr, 0, texts, hot, flags,
                                      0x1F, 0x1C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, c.options);
  ASSERT_NE(pm, nullptr);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::popup_get(pm), 0);
  EXPECT_EQ(hl::attr_at(3, 2), c.colour);   // the "e" of " Beta"
  EXPECT_EQ(hl::attr_at(10, 2), c.colour);  // the blanks after it
  // 0x3042 is scan code 0x30 with 'B' in its low byte, the hot key of " Beta". If Beta is not
  // selectable the key finds nothing, and Esc returns 0.
  hl::push_keys({0x3042 /* B */, kEsc});
  EXPECT_EQ(qorn::popup_get(pm), c.selectable ? 2 : 0);
  // count holds only the entries that became items, so a non-selectable Beta leaves 1.
  EXPECT_EQ(pm->count, c.selectable ? 2 : 1);
  qorn::popup_free(pm);

  EXPECT_EQ(qorn::isHiliteable(c.flags, c.options), c.selectable ? 1 : 0);
  // Only the low byte of the item flags counts.
  EXPECT_EQ(qorn::isHiliteable(static_cast<std::uint16_t>(0xFE00 | c.flags), c.options),
            c.selectable ? 1 : 0);
}

constexpr std::uint16_t kSkip = qorn::MENU_SKIP_UNAVAILABLE;

// Bit 0 makes an entry selectable and bit 1 marks it unavailable. An unavailable entry is drawn
// 0x03 and stays selectable unless MENU_SKIP_UNAVAILABLE is set and bit 0 is clear. Bits above the
// low two change nothing, as 0x85, 0x86 and 0xFC show.
INSTANTIATE_TEST_SUITE_P(
    Flags, MenuEntries,
    ::testing::Values(EntryCase{"Selectable", 0x01, 0, true, 0x0E},
                      EntryCase{"SelectableUnderSkip", 0x01, kSkip, true, 0x0E},
                      EntryCase{"Unavailable", 0x02, 0, true, 0x03},
                      EntryCase{"UnavailableUnderSkip", 0x02, kSkip, false, 0x03},
                      EntryCase{"BothBitsUnderSkip", 0x03, kSkip, true, 0x03},
                      EntryCase{"Plain", 0x04, 0, false, 0x0A},
                      EntryCase{"NoBitAtAll", 0x00, 0, false, 0x0A},
                      EntryCase{"OtherBitsMeanNothing", 0x85, kSkip, true, 0x0E},
                      EntryCase{"UnavailableWithOtherBits", 0x86, 0, true, 0x03},
                      EntryCase{"PlainWithOtherBits", 0xFC, 0, false, 0x0A}),
    CaseName());

}  // namespace
