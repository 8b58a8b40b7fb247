// What the menu tests share: a fresh in-memory PC for every test, the table row of a key
// path, the BIOS words of the keys they press, the whole screen read back or filled with a
// pattern, and the test menu of each kind.
#pragma once

#include <gtest/gtest.h>
#include <qorn/keys.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace menu_test {

namespace bios = qorn::keys::bios;
constexpr std::uint16_t kEnter = bios::Enter, kEsc = bios::Esc, kUp = bios::Up, kDown = bios::Down,
                        kLeft = bios::Left, kRight = bios::Right, kHome = bios::Home,
                        kEnd = bios::End, kAltQ = bios::word(bios::letter_scan('q'), 0);

// Every test starts on a fresh in-memory screen and keyboard.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override { qorn::pc::headless::install(); }
};

template <class Case>
class HeadlessTestWith : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { qorn::pc::headless::install(); }
};

// Keys pressed on a menu built with these option bits and initial item: the run's result
// and the number of the item under the bar afterwards.
struct KeyPath {
  const char* name;
  std::uint16_t flags;
  std::int16_t initial;
  std::vector<std::uint16_t> keys;
  std::int16_t result;
  std::int16_t current_after;
  const std::int16_t* hot = nullptr;  // the test's own hot positions when not null
};

// Table rows print, and name their tests, by their name field.
inline void PrintTo(const KeyPath& c, std::ostream* os) {
  *os << c.name;
}
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

inline std::vector<std::uint8_t> screen_cells() {
  std::vector<std::uint8_t> cells(80 * 25 * 2);
  qorn::pc::gettext(1, 1, 80, 25, cells.data());
  return cells;
}

// Characters first, first + 1, ... repeating every `period` cells, in attribute 0x07: any
// cell that a menu wrongly writes or fails to restore shows.
inline void fill_screen(char first, int period) {
  std::vector<std::uint8_t> cells(80 * 25 * 2);
  for (std::size_t i = 0; i < cells.size(); i += 2) {
    cells[i] = static_cast<std::uint8_t>(first + static_cast<int>(i / 2) % period);
    cells[i + 1] = 0x07;
  }
  qorn::pc::puttext(1, 1, 80, 25, cells.data());
}

// Attributes, all different so that every cell tells which one it got.
constexpr std::uint8_t kFrame = 0x1F, kTitle = 0x1C, kNormal = 0x0E, kHot = 0x0C, kHilite = 0x79,
                       kUnavail = 0x03, kUnavailHilite = 0x30, kText = 0x0A, kMsg = 0x4F;

// The light-bar test menu: a 30 x 6 box at columns 11..40, rows 5..10 (0-based on the
// screen: 10..39, 4..9).
namespace litebar_menu {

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

inline qorn::LITEBAR* build(std::uint16_t flags, std::int16_t initial = 1,
                            std::int16_t placement = 2, const char* frame = qorn::frame1,
                            const char* title = "Menu") {
  static Items items;
  return qorn::litebar_alloc(kLeftCol, kTopRow, kRightCol, kBottomRow, frame, title, placement, 6,
                             items.texts, items.left, items.right, items.up, items.down, items.hot,
                             items.flags, items.x, items.y, items.messages, 2, 5, 2, items.keys,
                             kFrame, kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite,
                             kText, kMsg, initial, flags);
}

}  // namespace litebar_menu

// The pop-up test menu, lufra's: box 8..25 x 4..14, nine interior rows.
namespace popup_menu {

inline const char* const kTexts[9] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                                      " Zmodem", " Disabled", " Other", ""};
inline const std::int16_t kHotPos[9] = {-1, -1, -1, 1, 1, 1, -1, -1, -1};
inline const std::int16_t kHotWithDisabled[9] = {-1, -1, -1, 1, 1, 1, 1, -1, -1};
inline const std::uint8_t kFlags[9] = {4, 4, 4, 1, 1, 1, 2, 1, 4};

inline qorn::POPUP* build(std::uint16_t flags, std::int16_t initial = 1,
                          const std::int16_t* hot = kHotPos) {
  return qorn::popup_alloc(8, 4, 25, 14, qorn::frame2, "Upload", 2, kTexts, hot, kFlags, kFrame,
                           kTitle, kNormal, kHot, kHilite, kUnavail, kUnavailHilite, kText, initial,
                           flags);
}

}  // namespace popup_menu

}  // namespace menu_test
