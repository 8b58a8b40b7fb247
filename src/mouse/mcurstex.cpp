// The mouse's text cursor: software masks or hardware scan lines.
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

void MCursorText(char type, std::int16_t first, std::int16_t second) {
  call(0x000A, type != 0 ? 1 : 0, static_cast<std::uint16_t>(first),
       static_cast<std::uint16_t>(second));
}

}  // namespace qorn
