// The mouse position and the buttons held down.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::as_int;
using mouse_detail::mouse_call;

std::int16_t MButtonStatus() {
  pc::REGS regs = mouse_call(0x0003);
  _mouse2 = as_int(regs.x.bx);
  _mouse3 = as_int(regs.x.cx);
  _mouse4 = as_int(regs.x.dx);
  return _mouse2;
}

}  // namespace qorn
