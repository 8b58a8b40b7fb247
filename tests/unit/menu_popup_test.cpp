// The pop-up menu on the in-memory screen and keyboard: what only it does (its picture,
// rows, texts cut to the box, popup_setcurrent, popup_restore and one-call menu);
// menu_engine_test.cpp has what both kinds do alike.
#include <gtest/gtest.h>
#include <qorn.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "menu_test_support.h"

namespace {

namespace hl = qorn::pc::headless;
using namespace menu_test;

using namespace popup_menu;

// Interior row r (1-based) starts at screen column 8 (0-based), screen row 3 + r.
std::string row_text(int r) {
  // Reads the 16 interior cells of the pop-up's box (8,4)-(25,14): its frame sits at 0-based
  // columns 7 and 24, and interior row 1 is screen row 4, so row r is screen row 3 + r.
  std::string s;
  for (int col = 8; col < 24; ++col) s += static_cast<char>(hl::char_at(col, 3 + r));
  return s;
}
// Cell i counts from the interior's left edge; i = 0 is the blank before each text, so the hot
// character at text position 1 falls at i = 1.
std::uint8_t row_attr(int r, int i) {
  return hl::attr_at(8 + i, 3 + r);
}

class Popup : public HeadlessTest {};

constexpr std::uint16_t kLufra = 0x0027;  // lufra's bits without the close on Escape

TEST_F(Popup, PictureOfLufrasMenu) {
  qorn::POPUP* pm = build(kLufra);
  ASSERT_NE(pm, nullptr);
  hl::push_key(kEsc);
  qorn::popup_get(pm);
  EXPECT_EQ(hl::row_bytes(3).substr(7, 18), "\xC9\xCD\xCD\xCD\xB9 Upload \xCC\xCD\xCD\xCD\xBB");
  EXPECT_EQ(hl::attr_at(7, 3), kFrame);
  EXPECT_EQ(hl::attr_at(11, 3), kFrame);
  EXPECT_EQ(hl::attr_at(12, 3), kTitle);
  EXPECT_EQ(hl::attr_at(19, 3), kTitle);
  EXPECT_EQ(hl::attr_at(20, 3), kFrame);
  EXPECT_EQ(hl::row_bytes(13).substr(7, 18), "\xC8" + std::string(16, '\xCD') + "\xBC");
  EXPECT_EQ(hl::char_at(7, 8), 0xBA);
  EXPECT_EQ(hl::char_at(24, 8), 0xBA);
  EXPECT_EQ(hl::attr_at(24, 8), kFrame);

  // Row 2 holds plain text, not an item, so all of it takes kText.
  EXPECT_EQ(row_text(2), " Protocol       ");
  EXPECT_EQ(row_attr(2, 1), kText);
  EXPECT_EQ(row_attr(2, 15), kText);
  // The bar spans the whole interior width.
  EXPECT_EQ(row_text(4), " Xmodem         ");
  EXPECT_EQ(row_attr(4, 0), kHilite);
  EXPECT_EQ(row_attr(4, 1), kHilite);
  EXPECT_EQ(row_attr(4, 15), kHilite);
  EXPECT_EQ(row_attr(5, 0), kNormal);
  EXPECT_EQ(row_attr(5, 1), kHot);
  EXPECT_EQ(row_attr(5, 2), kNormal);
  EXPECT_EQ(row_attr(5, 15), kNormal);
  EXPECT_EQ(row_attr(7, 1), kUnavail);
  EXPECT_EQ(row_attr(7, 15), kUnavail);
  qorn::popup_free(pm);
}

// Three Downs from Xmodem pass Ymodem and Zmodem, then skip Disabled to land on Other. Only the
// row left and the row reached change colour.
TEST_F(Popup, BarMovesRedrawTwoRows) {
  qorn::POPUP* pm = build(kLufra);
  hl::push_keys({kDown, kDown, kDown, kEsc});
  qorn::popup_get(pm);
  EXPECT_EQ(row_attr(4, 1), kHot);  // Xmodem back with its hot X
  EXPECT_EQ(row_attr(4, 2), kNormal);
  EXPECT_EQ(row_attr(6, 1), kHot);
  EXPECT_EQ(row_text(8), " Other          ");
  EXPECT_EQ(row_attr(8, 0), kHilite);
  EXPECT_EQ(row_attr(8, 15), kHilite);
  EXPECT_EQ(row_attr(7, 0), kUnavail);  // the bar passed over Disabled without a trace
  qorn::popup_free(pm);
}

// Each spoiled cell, 1-based column 10, is cell 1 of its row: row 8 is interior row 4 (the bar on
// Xmodem) and row 12 is interior row 8 (Other). Home on Xmodem and the second End on Other each
// keep the bar in place, so clearing the '#' proves the key redraws anyway.
TEST_F(Popup, HomeAndEndRedrawEvenInPlace) {
  qorn::POPUP* pm = build(kLufra);
  hl::push_key(kEsc);
  qorn::popup_get(pm);
  const std::uint8_t spoiled[2] = {'#', 0x07};
  qorn::pc::puttext(10, 8, 10, 8, spoiled);    // on the bar (Xmodem)
  qorn::pc::puttext(10, 12, 10, 12, spoiled);  // on Other
  hl::push_keys({kHome, kEsc});
  qorn::popup_get(pm);
  EXPECT_EQ(row_text(4), " Xmodem         ");
  EXPECT_EQ(row_attr(4, 1), kHilite);
  hl::push_keys({kEnd, kEnd, kEsc});
  qorn::popup_get(pm);
  EXPECT_EQ(row_text(8), " Other          ");
  EXPECT_EQ(row_attr(8, 1), kHilite);
  qorn::popup_free(pm);
}

// 0x4027 adds close on Escape to lufra's bits. The window left behind is the box shrunk by one
// cell on each side.
TEST_F(Popup, EscapeUnder4000RestoresAndKeepsTheInteriorAsWindow) {
  fill_screen('a', 23);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::POPUP* pm = build(0x4027);
  ASSERT_NE(pm, nullptr);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::popup_get(pm), 0);
  EXPECT_EQ(screen_cells(), before);
  qorn::TEXTSTATE ts{};
  qorn::pc::gettextinfo(&ts);
  EXPECT_EQ(ts.winleft, 9);
  EXPECT_EQ(ts.wintop, 5);
  EXPECT_EQ(ts.winright, 24);
  EXPECT_EQ(ts.winbottom, 13);
  EXPECT_TRUE(hl::cursor().visible);
  qorn::popup_free(pm);
}

// Interior rows 2 to 4 hold exactly the three items. With 0x0001 the third Down wraps to One and
// End goes back to Three, so the bar ends in the bottom-right interior cell. The rows checked
// prove that painting it did not scroll the box.
TEST_F(Popup, BottomRowItemNeverScrollsTheInterior) {
  const char* texts[3] = {"One", "Two", "Three"};
  const std::int16_t hot[3] = {0, 0, 1};
  const std::uint8_t flags[3] = {1, 1, 1};
  qorn::POPUP* pm =
      qorn::popup_alloc(1, 1, 12, 5, qorn::frame1, nullptr, 0, texts, hot, flags, kFrame, kTitle,
                        kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 1, 0x0001);
  ASSERT_NE(pm, nullptr);
  hl::push_keys({kDown, kDown, kDown, kEnd, kEsc});
  EXPECT_EQ(qorn::popup_get(pm), 0);
  EXPECT_EQ(hl::row_bytes(0).substr(0, 12), "\xDA" + std::string(10, '\xC4') + "\xBF");
  EXPECT_EQ(hl::row_bytes(1).substr(0, 12), "\xB3One       \xB3");
  EXPECT_EQ(hl::row_bytes(2).substr(0, 12), "\xB3Two       \xB3");
  EXPECT_EQ(hl::row_bytes(3).substr(0, 12), "\xB3Three     \xB3");
  EXPECT_EQ(hl::row_bytes(4).substr(0, 12), "\xC0" + std::string(10, '\xC4') + "\xD9");
  // Column 10 is the box's right column 12 minus its frame, 1-based to 0-based.
  EXPECT_EQ(hl::attr_at(10, 3), kHilite);  // the interior's bottom-right cell
  EXPECT_EQ(hl::attr_at(2, 3), kHilite);
  EXPECT_EQ(hl::attr_at(1, 1), kHot);
  qorn::popup_free(pm);
}

// The interior is 12 - 2 = 10 cells wide, so the 26-letter text is cut to "ABCDEFGHIJ" and "ab"
// gets eight blanks added.
TEST_F(Popup, LongTextsAreCutAndShortOnesFilled) {
  const char* texts[2] = {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ab"};
  const std::int16_t hot[2] = {20, 1};  // beyond the interior: never drawn
  const std::uint8_t flags[2] = {1, 1};
  qorn::POPUP* pm =
      qorn::popup_alloc(1, 1, 12, 4, qorn::frame1, nullptr, 0, texts, hot, flags, kFrame, kTitle,
                        kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 2, 0);
  ASSERT_NE(pm, nullptr);
  EXPECT_STREQ(pm->first->text, "ABCDEFGHIJ");
  EXPECT_STREQ(pm->first->next->text, "ab        ");
  // The hot character is read from position 20 of the uncut text, 'U', although that cell is never
  // on screen.
  EXPECT_EQ(pm->first->hotchar, 'U');
  hl::push_key(kEsc);
  qorn::popup_get(pm);
  EXPECT_EQ(hl::row_bytes(1).substr(0, 13),
            "\xB3"
            "ABCDEFGHIJ\xB3 ");
  qorn::popup_free(pm);
}

// Item numbers 1, 3 and 4 come back as given; 5 and 0 give -1. The bar stays on item 2 throughout.
TEST_F(Popup, SetCurrentOnlyReports) {
  qorn::POPUP* pm = build(kLufra, 2);
  EXPECT_EQ(qorn::popup_setcurrent(pm, 3), 3);
  EXPECT_EQ(qorn::popup_setcurrent(pm, 1), 1);
  EXPECT_EQ(qorn::popup_setcurrent(pm, 4), 4);
  EXPECT_EQ(qorn::popup_setcurrent(pm, 5), -1);
  EXPECT_EQ(qorn::popup_setcurrent(pm, 0), -1);
  EXPECT_EQ(pm->current->number, 2);
  qorn::popup_free(pm);
}

// No popup_free follows, because popup_restore releases the record; under the sanitizers a second
// release would fail the test.
TEST_F(Popup, RestoreTakesTheMenuOffAndReleasesIt) {
  fill_screen('a', 23);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::POPUP* pm = build(kLufra);
  hl::push_text("y");
  EXPECT_EQ(qorn::popup_get(pm), 2);
  // The menu stays drawn after the choice, since 0x4000 is not set.
  EXPECT_NE(screen_cells(), before);
  qorn::popup_restore(pm);
  EXPECT_EQ(screen_cells(), before);
  EXPECT_TRUE(hl::cursor().visible);
}

// The third argument from the end is the starting item. From item 1 the Up wraps to the last item,
// 4, even without 0x0001 in the flags.
TEST_F(Popup, OneCallMenuWrapsFoldsRestoresAndReleases) {
  fill_screen('a', 23);
  const std::vector<std::uint8_t> before = screen_cells();
  hl::push_keys({kUp, kEnter});
  // 0x2000 in the caller's bits must not release the menu a second time.
  EXPECT_EQ(
      qorn::menu_popup(8, 4, 25, 14, qorn::frame2, "Upload", 2, kTexts, kHotPos, kFlags, kFrame,
                       kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 1, 0x2002),
      4);
  EXPECT_EQ(screen_cells(), before);
  hl::push_text("x");
  EXPECT_EQ(
      qorn::menu_popup(8, 4, 25, 14, qorn::frame2, "Upload", 2, kTexts, kHotPos, kFlags, kFrame,
                       kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 2, 0x0002),
      1);
  // Passing 7 where the other calls pass 2 makes the build fail, so the call returns -1 and sets
  // popuperrno.
  EXPECT_EQ(
      qorn::menu_popup(8, 4, 25, 14, qorn::frame2, "Upload", 7, kTexts, kHotPos, kFlags, kFrame,
                       kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 2, 0x0002),
      -1);
  EXPECT_EQ(qorn::popuperrno, 4);
}

}  // namespace
