// The hardware cursor's shape through the video BIOS.
#include <qorn/input.h>
#include <qorn/pc/bios.h>

namespace qorn {

void setcursor(std::uint16_t shape) {
  pc::REGS regs{};
  regs.h.ah = 0x01;
  regs.x.cx = shape;
  pc::int86(0x10, &regs, &regs);
}

}  // namespace qorn
