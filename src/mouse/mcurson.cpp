// Showing the mouse cursor.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

void MCursorOn() {
  mouse_call(0x0001);
}

}  // namespace qorn
