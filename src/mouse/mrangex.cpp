// The horizontal range of the mouse.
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

void MCursorRangex(std::int16_t min, std::int16_t max) {
  call(0x0007, 0, static_cast<std::uint16_t>(min), static_cast<std::uint16_t>(max));
}

}  // namespace qorn
