// The mouse driver's text cursors, drawn over the presented picture: the software cursor
// changes the cell under the mouse, the hardware cursor is the terminal's cursor there.
#include <algorithm>

#include "pc/mouse/mouse_driver.h"

namespace qorn::pc::detail {

void draw_text_mouse_cursor(const MouseCursorView& view, ScreenImage& image,
                            std::vector<std::uint8_t>& scratch) {
  const int cell_width = std::max(1, 640 / image.cols);
  if (view.x < 0 || view.y < 0) return;
  const int col = view.x / cell_width;
  const int row = view.y / 8;
  if (col >= image.cols || row >= image.rows) return;
  if (view.hardware) {
    image.cursor_col = col;
    image.cursor_row = row;
    image.cursor_visible = view.first_line <= view.last_line;
    const int cell_lines = image.monochrome ? 14 : 8;
    image.cursor_block = (view.last_line - view.first_line + 1) * 3 > cell_lines;
    return;
  }
  const std::size_t size = static_cast<std::size_t>(image.cols * image.rows * 2);
  if (image.cells != scratch.data()) {
    scratch.assign(image.cells, image.cells + size);
    image.cells = scratch.data();
  }
  std::uint8_t* cell = scratch.data() + (row * image.cols + col) * 2;
  const std::uint16_t before = static_cast<std::uint16_t>(cell[0] | cell[1] << 8);
  const std::uint16_t after =
      static_cast<std::uint16_t>((before & view.screen_mask) ^ view.cursor_mask);
  cell[0] = static_cast<std::uint8_t>(after);
  cell[1] = static_cast<std::uint8_t>(after >> 8);
}

}  // namespace qorn::pc::detail
