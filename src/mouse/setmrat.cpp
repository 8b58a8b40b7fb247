// The mouse's mickey-to-pixel ratio.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

void MSetRatio(std::int16_t horizontal, std::int16_t vertical) {
  mouse_call(0x000F, 0, static_cast<std::uint16_t>(horizontal),
             static_cast<std::uint16_t>(vertical));
}

}  // namespace qorn
