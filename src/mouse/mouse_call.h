// The one way the mouse functions reach the driver: interrupt 33h with AX, BX, CX, DX.
#pragma once

#include <qorn/mouse.h>
#include <qorn/pc/bios.h>

#include <cstdint>

namespace qorn::mouse_detail {

// Issues driver function `function` with the given BX, CX, DX and returns the registers
// as the driver leaves them.
inline pc::REGS mouse_call(std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0,
                           std::uint16_t dx = 0) {
  pc::REGS regs{};
  regs.x.ax = function;
  regs.x.bx = bx;
  regs.x.cx = cx;
  regs.x.dx = dx;
  pc::int86(0x33, &regs, &regs);
  return regs;
}

// A register as the signed 16-bit value the result globals hold.
inline std::int16_t as_int(std::uint16_t word) {
  return static_cast<std::int16_t>(word);
}

// Functions 05h and 06h answer in all four registers: buttons down, the count, and the
// position of the last press or release.
inline std::int16_t store_button_count(const pc::REGS& regs) {
  _mouse1 = as_int(regs.x.ax);
  _mouse2 = as_int(regs.x.bx);
  _mouse3 = as_int(regs.x.cx);
  _mouse4 = as_int(regs.x.dx);
  return _mouse2;
}

}  // namespace qorn::mouse_detail
