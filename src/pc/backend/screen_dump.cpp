// A picture as UTF-8 text, plain or coloured.
#include "pc/backend/screen_dump.h"

#include "pc/backend/ansi_writer.h"
#include "pc/base/cp437.h"

namespace qorn::pc::detail {
namespace {

// The SGR parameters of a DOS attribute in the terminal's colours, e.g. "0;97;44" for 1Fh.
std::string sgr_for_attribute(std::uint8_t attribute) {
  const Rendition r = rendition_for(attribute, false);
  return "0;" + std::to_string(r.fg) + ';' + std::to_string(r.bg);
}

}  // namespace

std::string image_as_text(const ScreenImage& image) {
  std::string text;
  if (!image.cells) return text;
  const int cols = image.cols;
  std::size_t keep = 0;  // length up to the last row with something on it
  for (int row = 0; row < image.rows; ++row) {
    const std::uint8_t* line = image.cells + row * cols * 2;
    int length = cols;
    while (length > 0 && (line[(length - 1) * 2] == ' ' || line[(length - 1) * 2] == 0)) --length;
    for (int col = 0; col < length; ++col) append_cp437(text, line[col * 2]);
    if (length > 0) keep = text.size();
    text += '\n';
  }
  text.resize(keep);
  if (!text.empty()) text += '\n';
  return text;
}

std::string image_as_ansi(const ScreenImage& image) {
  std::string text;
  if (!image.cells) return text;
  const int cols = image.cols;
  for (int row = 0; row < image.rows; ++row) {
    int last = -1;
    for (int col = 0; col < cols; ++col) {
      const std::uint8_t* cell = image.cells + (row * cols + col) * 2;
      if (cell[1] != last) {
        last = cell[1];
        text += "\x1b[" + sgr_for_attribute(cell[1]) + "m";
      }
      append_cp437(text, cell[0]);
    }
    text += "\x1b[0m\n";
  }
  return text;
}

}  // namespace qorn::pc::detail
