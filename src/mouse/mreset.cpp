// The mouse driver's software reset.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

std::uint8_t MouseReset() {
  return mouse_call(0x0021).x.ax == 0xFFFF;
}

}  // namespace qorn
