// The active page as UTF-8 text, plain or coloured.
#include "pc/screen_text.h"

#include "pc/cp437.h"

namespace qorn::pc::detail {
namespace {

// DOS colours count blue as 1 and red as 4; ANSI the other way round.
int ansi_colour(int dos) {
  return ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2);
}

}  // namespace

std::string sgr_for_attribute(std::uint8_t attribute) {
  int fg = attribute & 0x0F;
  int bg = (attribute >> 4) & 0x0F;  // bit 7 shows as a bright background
  std::string sgr = "0;";
  sgr += std::to_string((fg & 8 ? 90 : 30) + ansi_colour(fg & 7));
  sgr += ';';
  sgr += std::to_string((bg & 8 ? 100 : 40) + ansi_colour(bg & 7));
  return sgr;
}

std::string screen_as_text(Machine& m) {
  const int cols = m.mode->cols;
  const std::uint8_t* cells = page_cells(m, active_page(m));
  std::string text;
  std::size_t keep = 0;  // length up to the last row with something on it
  for (int row = 0; row < m.mode->rows; ++row) {
    const std::uint8_t* line = cells + row * cols * 2;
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

std::string screen_as_ansi(Machine& m) {
  const int cols = m.mode->cols;
  const std::uint8_t* cells = page_cells(m, active_page(m));
  std::string text;
  for (int row = 0; row < m.mode->rows; ++row) {
    int last = -1;
    for (int col = 0; col < cols; ++col) {
      const std::uint8_t* cell = cells + (row * cols + col) * 2;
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
