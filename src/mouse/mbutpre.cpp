// A mouse button's presses since the last asking.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

std::int16_t MButtonPress(std::int16_t button) {
  pc::REGS regs = mouse_call(0x0005, static_cast<std::uint16_t>(button));
  return mouse_detail::store_button_count(regs);
}

}  // namespace qorn
