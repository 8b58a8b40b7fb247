// What the machine knows of its input devices (the keyboard, the mouse driver): each takes
// the back end's events of its kind and may draw over the picture as it is presented.
#pragma once

#include <cstdint>
#include <vector>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

class InputDevice {
 public:
  virtual ~InputDevice() = default;
  // A turn of the input pump begins: the events that follow came in together.
  virtual void turn_begins() {}
  // Takes one event of the device's kind; false when it has no room for it now, and the
  // pump offers it again at a later turn (nothing is lost by a false).
  virtual bool take(const InputEvent& event) = 0;
  // Draws over a copy of the picture about to be presented, never into video memory;
  // `image.cells` is pointed at `scratch` when anything is drawn.
  virtual void draw_over(ScreenImage& image, std::vector<std::uint8_t>& scratch) {
    (void)image;
    (void)scratch;
  }
};

}  // namespace qorn::pc::detail
