// The horizontal range of the mouse.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

void MCursorRangex(std::int16_t min, std::int16_t max) {
  mouse_call(0x0007, 0, static_cast<std::uint16_t>(min), static_cast<std::uint16_t>(max));
}

}  // namespace qorn
