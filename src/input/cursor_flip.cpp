// Toggles the cursor between two shapes, judged by the shape now on the screen.
#include <qorn/console.h>
#include <qorn/input.h>

namespace qorn {

void cursor_flip(std::uint16_t first, std::uint16_t second) {
  setcursor(getcursor() == first ? second : first);
}

}  // namespace qorn
