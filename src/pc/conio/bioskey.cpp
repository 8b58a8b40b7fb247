// The BIOS keyboard wrapper and delay of the console library.
#include <qorn/pc/conio.h>

#include <time.h>

#include <cerrno>

#include "pc/machine/machine.h"

namespace qorn::pc {

int bioskey(int cmd) {
  detail::Machine& m = detail::live_machine();
  detail::log_call("bioskey(%d)", cmd);
  if (cmd < 0 || cmd > 2) return 0;
  REGS regs{};
  regs.h.ah = static_cast<std::uint8_t>(cmd);
  detail::keyboard_interrupt(m, regs);
  if (cmd == 1) {
    if (regs.x.flags & flag_zero) return 0;
    return regs.x.ax == 0 ? 0xFFFF : regs.x.ax;  // Ctrl-Break waiting
  }
  if (cmd == 2) return regs.h.al;
  return regs.x.ax;
}

void delay(unsigned milliseconds) {
  detail::Machine& m = detail::machine();
  detail::log_call("delay(%u)", milliseconds);
  // The program paces itself: its next poll for a key adds no wait of its own. (A delay of
  // nothing paces nothing: a loop of those still has its polls wait.)
  if (milliseconds > 0) m.program_waited = true;
  detail::present();
  if (m.live && m.virtual_time) return;
  timespec left{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1'000'000L};
  while (nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace qorn::pc
