// The mouse's speeds and double-speed threshold.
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

void MGetSensitivity() {
  pc::REGS regs = call(0x001B);
  _mouse2 = static_cast<std::int16_t>(regs.x.bx);
  _mouse3 = static_cast<std::int16_t>(regs.x.cx);
  _mouse4 = static_cast<std::int16_t>(regs.x.dx);
}

}  // namespace qorn
