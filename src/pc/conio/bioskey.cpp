// The BIOS keyboard wrapper and delay of the console library.
#include <qorn/pc/conio.h>

#include "pc/bios/service_calls.h"
#include "pc/machine/call_log.h"
#include "pc/machine/input_pump.h"
#include "pc/machine/machine.h"

namespace qorn::pc {

int bioskey(int cmd) {
  detail::live_machine();
  detail::log_call("bioskey(%d)", cmd);
  // Only commands 0 to 2 reach the keyboard service: 0 takes a key, 1 looks at one, 2 gives the
  // shift flags.
  if (cmd < 0 || cmd > 2) return 0;
  REGS regs{};
  regs.h.ah = static_cast<std::uint8_t>(cmd);
  detail::call_keyboard(regs);
  if (cmd == 1) {
    if (regs.x.flags & flag_zero) return 0;
    // A waiting Ctrl-Break is word 0, which would read as no key, so it is returned as FFFFh.
    return regs.x.ax == 0 ? 0xFFFF : regs.x.ax;  // Ctrl-Break waiting
  }
  if (cmd == 2) return regs.h.al;
  return regs.x.ax;
}

void delay(unsigned milliseconds) {
  detail::log_call("delay(%u)", milliseconds);
  detail::program_wait(milliseconds);
}

}  // namespace qorn::pc
