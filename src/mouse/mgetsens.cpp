// The mouse's speeds and double-speed threshold.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::as_int;
using mouse_detail::mouse_call;

void MGetSensitivity() {
  pc::REGS regs = mouse_call(0x001B);
  _mouse2 = as_int(regs.x.bx);
  _mouse3 = as_int(regs.x.cx);
  _mouse4 = as_int(regs.x.dx);
}

}  // namespace qorn
