// What the menu tests share: a fresh in-memory PC for every test, the table row of a key
// path, the BIOS words of the keys they press, and the whole screen read back or filled
// with a pattern.
#pragma once

#include <gtest/gtest.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace menu_test {

constexpr std::uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kUp = 0x4800, kDown = 0x5000,
                        kLeft = 0x4B00, kRight = 0x4D00, kHome = 0x4700, kEnd = 0x4F00,
                        kAltQ = 0x1000;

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

}  // namespace menu_test
