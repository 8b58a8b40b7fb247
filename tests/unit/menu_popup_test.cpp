// The pop-up menu on the in-memory screen and keyboard.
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

constexpr std::uint8_t kFrame = 0x1F, kTitle = 0x1C, kNormal = 0x0E, kHot = 0x0C, kHilite = 0x79,
                       kUnavail = 0x03, kUnavailHilite = 0x30, kText = 0x0A;

// lufra's menu: box 8..25 x 4..14, nine interior rows.
const char* const kTexts[9] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                               " Zmodem", " Disabled", " Other", ""};
const std::int16_t kHotPos[9] = {-1, -1, -1, 1, 1, 1, -1, -1, -1};
const std::int16_t kHotWithDisabled[9] = {-1, -1, -1, 1, 1, 1, 1, -1, -1};
const std::uint8_t kFlags[9] = {4, 4, 4, 1, 1, 1, 2, 1, 4};

qorn::POPUP* build(std::uint16_t flags, std::int16_t initial = 1,
                   const std::int16_t* hot = kHotPos) {
  return qorn::popup_alloc(8, 4, 25, 14, qorn::frame2, "Upload", 2, kTexts, hot, kFlags, kFrame,
                           kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, initial,
                           flags);
}

// Interior row r (1-based) starts at screen column 8 (0-based), screen row 3 + r.
std::string row_text(int r) {
  std::string s;
  for (int col = 8; col < 24; ++col) s += static_cast<char>(hl::char_at(col, 3 + r));
  return s;
}
std::uint8_t row_attr(int r, int i) {
  return hl::attr_at(8 + i, 3 + r);
}

class Popup : public HeadlessTest {};
class PopupKeys : public HeadlessTestWith<KeyPath> {};

TEST_P(PopupKeys, ResultAndBarPosition) {
  const KeyPath& c = GetParam();
  qorn::POPUP* pm = build(c.flags, c.initial, c.hot != nullptr ? c.hot : kHotPos);
  ASSERT_NE(pm, nullptr);
  for (std::uint16_t k : c.keys) hl::push_key(k);
  EXPECT_EQ(qorn::popup_get(pm), c.result);
  EXPECT_EQ(pm->current->number, c.current_after);
  EXPECT_EQ(hl::pending_input(), 0u);
  qorn::popup_free(pm);
}

constexpr std::uint16_t kLufra = 0x0027;  // lufra's bits without the close on Escape

INSTANTIATE_TEST_SUITE_P(
    Paths, PopupKeys,
    ::testing::Values(
        KeyPath{"LowerXChoosesAtOnce", kLufra, 1, {0x2D78}, 1, 1},
        KeyPath{"LowerYChoosesAtOnce", kLufra, 1, {0x1579}, 2, 2},
        KeyPath{"UpperZChoosesAtOnce", kLufra, 1, {0x2C5A}, 3, 3},
        KeyPath{"CaseExactWithout0020", 0x0007, 1, {0x1579 /* y */, 0x1559 /* Y */}, 2, 2},
        KeyPath{"DownSkipsDisabled", kLufra, 3, {kDown, kEnter}, 4, 4},
        KeyPath{"DownWrapsWith0001", kLufra, 4, {kDown, kEnter}, 1, 1},
        KeyPath{"UpWrapsWith0001", kLufra, 1, {kUp, kEnter}, 4, 4},
        KeyPath{"DownStopsAtLastWithout0001", 0x0026, 4, {kDown, kEnter}, 4, 4},
        KeyPath{"UpStopsAtFirstWithout0001", 0x0026, 1, {kUp, kEnter}, 1, 1},
        KeyPath{"EndAndHome", kLufra, 2, {kEnd, kEnter}, 4, 4},
        KeyPath{"HomeFromLast", kLufra, 4, {kHome, kEnter}, 1, 1},
        KeyPath{"LeftRightAndOtherKeysIgnored", kLufra, 1, {kLeft, kRight, 0x3B00, kEnter}, 1, 1},
        KeyPath{"Escape", kLufra, 2, {kEsc}, 0, 2},
        KeyPath{"BarStopsOnDisabledWithout0002", 0x0025, 3, {kDown, kEnter, kEsc}, 0, 4},
        KeyPath{
            "HotKeyOfUnavailableItemChooses", 0x0025, 1, {0x2064 /* d */}, 4, 4, kHotWithDisabled},
        KeyPath{"UnavailableHotKeyUnused0002", kLufra, 1, {0x2064, kEsc}, 0, 1, kHotWithDisabled},
        KeyPath{"InitialZeroIsFirst", kLufra, 0, {kEnter}, 1, 1},
        KeyPath{"InitialAboveCountIsFirst", kLufra, 7, {kEnter}, 1, 1}),
    CaseName());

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

TEST_F(Popup, UnavailableRowUnderTheBarAndAfterIt) {
  qorn::POPUP* pm = build(0x0025, 4, kHotWithDisabled);  // the bar starts on Disabled
  ASSERT_NE(pm, nullptr);
  hl::push_key(kEsc);
  qorn::popup_get(pm);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(row_attr(7, i), kUnavailHilite) << i;
  hl::push_keys({kDown, kEsc});
  qorn::popup_get(pm);
  EXPECT_EQ(row_attr(7, 0), kUnavail);
  EXPECT_EQ(row_attr(7, 1), kHot);
  EXPECT_EQ(row_attr(7, 15), kUnavail);
  EXPECT_EQ(row_attr(8, 0), kHilite);
  qorn::popup_free(pm);
}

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

TEST_F(Popup, TheScreenPutBackIsTheOneOfBuildTime) {
  fill_screen('a', 23);
  const std::vector<std::uint8_t> at_build = screen_cells();
  qorn::POPUP* pm = build(0x4027);
  ASSERT_NE(pm, nullptr);
  std::vector<std::uint8_t> changed(80 * 25 * 2, 0x1E);
  qorn::pc::puttext(1, 1, 80, 25, changed.data());
  for (int row = 3; row < 14; ++row) {  // the box, 0-based rows 3..13, columns 7..24
    for (int col = 7; col < 25; ++col) {
      const std::size_t i = static_cast<std::size_t>(row * 80 + col) * 2;
      changed[i] = at_build[i];
      changed[i + 1] = at_build[i + 1];
    }
  }
  hl::push_text("y");
  EXPECT_EQ(qorn::popup_get(pm), 2);  // stays open
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::popup_get(pm), 0);
  EXPECT_EQ(screen_cells(), changed);
  qorn::popup_free(pm);
}

TEST_F(Popup, StayingOpenGivesTheCallerItsState) {
  qorn::pc::window(2, 2, 70, 20);
  qorn::pc::textattr(0x21);
  qorn::pc::gotoxy(7, 3);
  qorn::TEXTSTATE before{};
  qorn::pc::gettextinfo(&before);
  qorn::POPUP* pm = build(0x4027);
  hl::push_text("z");
  EXPECT_EQ(qorn::popup_get(pm), 3);
  qorn::TEXTSTATE after{};
  qorn::pc::gettextinfo(&after);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  EXPECT_FALSE(hl::cursor().visible);
  EXPECT_EQ(row_attr(6, 0), kHilite);
  qorn::popup_free(pm);
}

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
  EXPECT_EQ(hl::attr_at(10, 3), kHilite);  // the interior's bottom-right cell
  EXPECT_EQ(hl::attr_at(2, 3), kHilite);
  EXPECT_EQ(hl::attr_at(1, 1), kHot);
  qorn::popup_free(pm);
}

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
  EXPECT_EQ(pm->first->hotchar, 'U');
  hl::push_key(kEsc);
  qorn::popup_get(pm);
  EXPECT_EQ(hl::row_bytes(1).substr(0, 13),
            "\xB3"
            "ABCDEFGHIJ\xB3 ");
  qorn::popup_free(pm);
}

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

TEST_F(Popup, RestoreTakesTheMenuOffAndReleasesIt) {
  fill_screen('a', 23);
  const std::vector<std::uint8_t> before = screen_cells();
  qorn::POPUP* pm = build(kLufra);
  hl::push_text("y");
  EXPECT_EQ(qorn::popup_get(pm), 2);
  EXPECT_NE(screen_cells(), before);
  qorn::popup_restore(pm);
  EXPECT_EQ(screen_cells(), before);
  EXPECT_TRUE(hl::cursor().visible);
}

TEST_F(Popup, CloseWithReleaseFreesTheRecord) {
  qorn::POPUP* pm = build(0x6027);
  hl::push_key(kEsc);
  EXPECT_EQ(qorn::popup_get(pm), 0);
}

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
  EXPECT_EQ(
      qorn::menu_popup(8, 4, 25, 14, qorn::frame2, "Upload", 7, kTexts, kHotPos, kFlags, kFrame,
                       kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, 2, 0x0002),
      -1);
  EXPECT_EQ(qorn::popuperrno, 4);
}

}  // namespace
