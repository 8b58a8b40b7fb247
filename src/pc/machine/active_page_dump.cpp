// The active page of video memory as text, plain or coloured, through the back ends' dump.
#include "pc/machine/active_page_dump.h"

#include "pc/backend/screen_dump.h"

namespace qorn::pc::detail {
namespace {

ScreenImage active_page_image(const Machine& m) {
  ScreenImage image;
  image.cells = page_cells(m, active_page(m));
  image.cols = m.mode->cols;
  image.rows = m.mode->rows;
  return image;
}

}  // namespace

std::string screen_as_text(const Machine& m) {
  return image_as_text(active_page_image(m));
}

std::string screen_as_ansi(const Machine& m) {
  return image_as_ansi(active_page_image(m));
}

}  // namespace qorn::pc::detail
