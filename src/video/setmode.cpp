// Switching the display to a BIOS video mode.
#include <qorn/pc/bios.h>
#include <qorn/video.h>

namespace qorn {

void set_mode(char mode) {
  pc::REGS regs{};
  regs.h.ah = 0x00;
  regs.h.al = static_cast<std::uint8_t>(mode);
  pc::int86(0x10, &regs, &regs);
}

}  // namespace qorn
