// The mouse driver's presence test: its full reset.
#include <qorn/mouse.h>
#include <qorn/pc/bios.h>

namespace qorn {
namespace {

pc::REGS call(std::uint16_t function, std::uint16_t bx = 0, std::uint16_t cx = 0,
              std::uint16_t dx = 0) {
  pc::REGS regs{};
  regs.x.ax = function;
  regs.x.bx = bx;
  regs.x.cx = cx;
  regs.x.dx = dx;
  pc::int86(0x33, &regs, &regs);
  return regs;
}

}  // namespace

std::uint8_t ismouse() {
  pc::REGS regs = call(0x0000);
  _mouse1 = static_cast<std::int16_t>(regs.x.ax);
  _mouse2 = static_cast<std::int16_t>(regs.x.bx);
  return _mouse1 != 0;
}

}  // namespace qorn
