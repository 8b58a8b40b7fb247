// What the menu tests share: the BIOS words of the keys they press, and the whole screen
// read back or filled with a pattern.
#pragma once

#include <qorn/pc/conio.h>

#include <cstdint>
#include <vector>

namespace menu_test {

constexpr std::uint16_t kEnter = 0x1C0D, kEsc = 0x011B, kUp = 0x4800, kDown = 0x5000,
                        kLeft = 0x4B00, kRight = 0x4D00, kHome = 0x4700, kEnd = 0x4F00,
                        kAltQ = 0x1000;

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
