// The register-level interrupt call and direct access to the machine's low memory.
#include <sched.h>

#include "pc/bios/service_calls.h"
#include "pc/dos/stdout_route.h"
#include "pc/machine/call_log.h"
#include "pc/machine/machine.h"

namespace qorn::pc {
namespace {

void multitasker_interrupt(REGS& regs) {
  // The time-slice call: on this host, let other processes run.
  if (regs.x.ax == 0x1000) sched_yield();
}

// Where a segment:offset address lands in the machine; nullptr outside its memory.
std::uint8_t* byte_at(std::uint16_t segment, std::uint16_t offset) {
  // What was printed moves the cursor and fills the screen before either is read.
  detail::sync_stdout();
  detail::Machine& m = detail::machine();
  std::uint32_t linear = (static_cast<std::uint32_t>(segment) << 4) + offset;
  if (linear >= 0x400 && linear < 0x500) return &m.bda[linear - 0x400];
  if (linear >= 0xB8000 && linear < 0xB8000 + m.colour_ram.size())
    return &m.colour_ram[linear - 0xB8000];
  if (linear >= 0xB0000 && linear < 0xB0000 + m.mono_ram.size())
    return &m.mono_ram[linear - 0xB0000];
  return nullptr;
}

}  // namespace

int int86(int intno, REGS* in, REGS* out) {
  if (!in || !out) return 0;
  detail::log_call("int86(%02Xh,AX=%04Xh,BX=%04Xh,CX=%04Xh,DX=%04Xh)", intno, in->x.ax, in->x.bx,
                   in->x.cx, in->x.dx);
  REGS regs = *in;
  switch (intno) {
    case 0x10:
      detail::video_interrupt(detail::live_machine(), regs);
      break;
    case 0x16:
      detail::call_keyboard(regs);
      break;
    case 0x15:
      multitasker_interrupt(regs);
      break;
    case 0x33:
      // The driver takes the display itself, and only when there is a mouse to report.
      detail::call_mouse(regs);
      break;
    default:
      break;
  }
  *out = regs;
  return out->x.ax;
}

std::uint8_t peekb(std::uint16_t segment, std::uint16_t offset) {
  const std::uint8_t* at = byte_at(segment, offset);
  return at ? *at : 0;
}

void pokeb(std::uint16_t segment, std::uint16_t offset, std::uint8_t value) {
  if (std::uint8_t* at = byte_at(segment, offset)) {
    *at = value;
    detail::machine().screen_touched = true;  // video memory or the BIOS's video state
  }
}

std::uint16_t peek(std::uint16_t segment, std::uint16_t offset) {
  return static_cast<std::uint16_t>(peekb(segment, offset) |
                                    peekb(segment, static_cast<std::uint16_t>(offset + 1)) << 8);
}

void poke(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  pokeb(segment, offset, static_cast<std::uint8_t>(value));
  pokeb(segment, static_cast<std::uint16_t>(offset + 1), static_cast<std::uint8_t>(value >> 8));
}

}  // namespace qorn::pc
