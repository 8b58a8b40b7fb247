// The mouse driver's graphics cursor in mode 6, drawn over the presented text cells.
//
// The terminal has no pixels, so each of the cursor's 16x16 pixels is drawn as half a
// character cell (upper or lower half block of code page 437, which a terminal draws as a
// square): the cursor covers 16 columns and 8 rows, enlarged so that every shape reads
// clearly. The hot spot's pixel is at the mouse's position, in half cells (x / 8 columns,
// y / 4 half rows). Each pixel is (screen AND screen-mask bit) XOR cursor-mask bit over a
// black screen; a cell whose pixels all keep the screen (screen bit 1, cursor bit 0) keeps
// its text, any other cell under the cursor shows the cursor's pixels in bright white.
#include <cstring>

#include "pc/mouse/mouse_driver.h"

namespace qorn::pc::detail {
namespace {

constexpr std::uint8_t kUpperHalf = 0xDF;
constexpr std::uint8_t kLowerHalf = 0xDC;
constexpr std::uint8_t kFullBlock = 0xDB;
constexpr std::uint8_t kCursorAttribute = 0x0F;

enum class Pixel { keep, black, white };

Pixel pixel_at(const MouseCursorView& view, int px, int py) {
  if (px < 0 || px > 15 || py < 0 || py > 15) return Pixel::keep;
  const bool screen = view.graphic[py] & (0x8000 >> px);
  const bool cursor = view.graphic[16 + py] & (0x8000 >> px);
  if (screen && !cursor) return Pixel::keep;
  return cursor ? Pixel::white : Pixel::black;
}

}  // namespace

void draw_graphics_mouse_cursor(const MouseCursorView& view, ScreenImage& image,
                                std::vector<std::uint8_t>& scratch) {
  // The image's top-left pixel in half-cell units.
  const int left = (view.x >= 0 ? view.x / 8 : (view.x - 7) / 8) - view.hot_x;
  const int top = (view.y >= 0 ? view.y / 4 : (view.y - 3) / 4) - view.hot_y;
  const std::size_t size = static_cast<std::size_t>(image.cols * image.rows * 2);
  for (int col = left; col < left + 16; ++col) {
    if (col < 0 || col >= image.cols) continue;
    const int first_row = top >= 0 ? top / 2 : (top - 1) / 2;
    for (int row = first_row; row <= first_row + 8; ++row) {
      if (row < 0 || row >= image.rows) continue;
      const Pixel upper = pixel_at(view, col - left, 2 * row - top);
      const Pixel lower = pixel_at(view, col - left, 2 * row + 1 - top);
      if (upper == Pixel::keep && lower == Pixel::keep) continue;
      if (image.cells != scratch.data()) {
        scratch.assign(image.cells, image.cells + size);
        image.cells = scratch.data();
      }
      const bool up = upper == Pixel::white;
      const bool down = lower == Pixel::white;
      std::uint8_t* cell = scratch.data() + (row * image.cols + col) * 2;
      cell[0] = up && down ? kFullBlock : up ? kUpperHalf : down ? kLowerHalf : ' ';
      cell[1] = kCursorAttribute;
    }
  }
}

}  // namespace qorn::pc::detail
