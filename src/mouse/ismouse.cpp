// The mouse driver's presence test: its full reset.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::as_int;
using mouse_detail::mouse_call;

std::uint8_t ismouse() {
  pc::REGS regs = mouse_call(0x0000);
  _mouse1 = as_int(regs.x.ax);
  _mouse2 = as_int(regs.x.bx);
  return _mouse1 != 0;
}

}  // namespace qorn
