// The mouse's motion counters.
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

std::int16_t MMickeysMovedx() {
  pc::REGS regs = call(0x000B);
  _mouse3 = static_cast<std::int16_t>(regs.x.cx);
  _mouse4 = static_cast<std::int16_t>(regs.x.dx);
  return _mouse3;
}

}  // namespace qorn
