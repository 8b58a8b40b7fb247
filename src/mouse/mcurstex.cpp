// The mouse's text cursor: software masks or hardware scan lines.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

void MCursorText(char type, std::int16_t first, std::int16_t second) {
  mouse_call(0x000A, type != 0 ? 1 : 0, static_cast<std::uint16_t>(first),
             static_cast<std::uint16_t>(second));
}

}  // namespace qorn
