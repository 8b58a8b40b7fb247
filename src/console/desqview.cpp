// The DESQview time-slice call and version globals.
#include <qorn/console.h>
#include <qorn/pc/bios.h>

namespace qorn {

std::uint8_t _dvmajor = 0;
std::uint8_t _dvminor = 0;

void DESQpause() {
  pc::REGS regs{};
  regs.x.ax = 0x1000;
  pc::int86(0x15, &regs, &regs);
}

}  // namespace qorn
