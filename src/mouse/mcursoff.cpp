// Hiding the mouse cursor.
#include "mouse/mouse_call.h"

namespace qorn {
using mouse_detail::mouse_call;

void MCursorOff() {
  mouse_call(0x0002);
}

}  // namespace qorn
