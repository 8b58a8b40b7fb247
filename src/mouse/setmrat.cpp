// The mouse's mickey-to-pixel ratio.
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

void MSetRatio(std::int16_t horizontal, std::int16_t vertical) {
  call(0x000F, 0, static_cast<std::uint16_t>(horizontal), static_cast<std::uint16_t>(vertical));
}

}  // namespace qorn
