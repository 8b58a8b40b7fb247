// The mouse's motion counters.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::as_int;
using mouse_detail::mouse_call;

std::int16_t MMickeysMovedx() {
  pc::REGS regs = mouse_call(0x000B);
  _mouse3 = as_int(regs.x.cx);
  _mouse4 = as_int(regs.x.dx);
  return _mouse3;
}

}  // namespace qorn
