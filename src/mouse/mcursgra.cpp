// The mouse's graphics cursor: hot spot and masks, the masks passed as ES:DX.
#include <qorn/mouse.h>
#include <qorn/pc/bios.h>

namespace qorn {

void MCursorGraphic(std::int16_t x, std::int16_t y, const std::int16_t* masks) {
  pc::REGS regs{};
  regs.x.ax = 0x0009;
  regs.x.bx = static_cast<std::uint16_t>(x);
  regs.x.cx = static_cast<std::uint16_t>(y);
  regs.x.dx = 0;
  pc::SREGS segs{};
  segs.es_base = masks;
  pc::int86x(0x33, &regs, &regs, &segs);
}

}  // namespace qorn
