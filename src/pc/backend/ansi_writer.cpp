#include "pc/backend/ansi_writer.h"

#include <algorithm>
#include <cstdio>

#include "pc/backend/narrow_glyphs.h"
#include "pc/base/cp437.h"

namespace qorn::pc::detail {
namespace {

std::uint8_t ansi_colour(int dos_colour) {
  return static_cast<std::uint8_t>((dos_colour & 2) | ((dos_colour & 1) << 2) |
                                   ((dos_colour & 4) >> 2));
}

void append_number(std::string& out, int n) {
  char digits[12];
  int length = std::snprintf(digits, sizeof digits, "%d", n);
  out.append(digits, static_cast<std::size_t>(length));
}

std::string cursor_position(int row, int col) {
  std::string s = "\x1b[";
  if (row > 0 || col > 0) append_number(s, row + 1);
  if (col > 0) {
    s += ';';
    append_number(s, col + 1);
  }
  s += 'H';
  return s;
}

std::string relative_move(int count, char direction) {
  std::string s = "\x1b[";
  if (count != 1) append_number(s, count);
  s += direction;
  return s;
}

const std::uint8_t* cell_at(const ScreenImage& image, int row, int col) {
  return image.cells + (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.cols) +
                        static_cast<std::size_t>(col)) *
                           2;
}

// Breaks `text` at spaces into lines of at most `width` characters; a word longer than that
// is cut.
std::vector<std::string> wrap_words(const std::string& text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    while (line.size() > width) {
      lines.push_back(line.substr(0, width));
      line.erase(0, width);
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

bool is_blank(std::uint8_t character, std::uint8_t attribute, bool monochrome) {
  Rendition r = rendition_for(attribute, monochrome);
  bool empty_glyph = character == 0 || character == ' ' || character == 0xFF;
  return empty_glyph && r.bg == 40 && !r.underline;
}

}  // namespace

Rendition rendition_for(std::uint8_t attribute, bool monochrome) {
  Rendition r;
  if (monochrome) {
    int shape = attribute & 0x77;
    if (shape == 0x00) {
      r.fg = 30;
      r.bg = 40;
    } else if (shape == 0x70) {
      r.fg = 30;
      r.bg = 47;
    } else {
      r.fg = (attribute & 0x08) ? 97 : 37;
      r.bg = 40;
      r.underline = (attribute & 0x07) == 1;
    }
    return r;
  }
  r.fg = static_cast<std::uint8_t>(((attribute & 0x08) ? 90 : 30) + ansi_colour(attribute & 7));
  r.bg = static_cast<std::uint8_t>(((attribute & 0x80) ? 100 : 40) +
                                   ansi_colour((attribute >> 4) & 7));
  return r;
}

Rendition rendition_for(std::uint8_t attribute, bool monochrome, int colours) {
  Rendition r = rendition_for(attribute, monochrome);
  if (colours >= 16) return r;
  const bool bright_fg = r.fg >= 90;
  const std::uint8_t base_fg = static_cast<std::uint8_t>(bright_fg ? r.fg - 60 : r.fg);
  const std::uint8_t base_bg = static_cast<std::uint8_t>(r.bg >= 100 ? r.bg - 60 : r.bg);
  if (colours >= 8) {
    r.fg = base_fg;
    r.bg = base_bg;
    r.bold = bright_fg;
    return r;
  }
  r.fg = 0;
  r.bg = 0;
  r.bold = bright_fg;
  r.reverse = base_bg != 40;
  return r;
}

void append_glyph(std::string& out, std::uint8_t byte, const TerminalCaps& caps, bool& line_set) {
  if (caps.utf8) {
    append_cp437(out, byte);
    return;
  }
  char line = dec_graphics_glyph(byte);
  if (line != 0 && !line_set) out += "\x1b(0";
  if (line == 0) end_line_set(out, line_set);
  line_set = line != 0;
  out += line != 0 ? line : ascii_stand_in(byte);
}

void end_line_set(std::string& out, bool& line_set) {
  if (line_set) out += "\x1b(B";
  line_set = false;
}

void append_rendition(std::string& out, Rendition& pen, bool& pen_known, Rendition wanted) {
  if (pen_known && pen == wanted) return;
  out += "\x1b[";
  bool first = true;
  auto param = [&](int n) {
    if (!first) out += ';';
    append_number(out, n);
    first = false;
  };
  if (!pen_known) {
    // Whatever the terminal had before (bold, inverse) must not leak into the picture.
    param(0);
    if (wanted.fg != 0) param(wanted.fg);
    if (wanted.bg != 0) param(wanted.bg);
    if (wanted.bold) param(1);
    if (wanted.underline) param(4);
    if (wanted.reverse) param(7);
  } else {
    if (pen.bold != wanted.bold) param(wanted.bold ? 1 : 22);
    if (pen.fg != wanted.fg && wanted.fg != 0) param(wanted.fg);
    if (pen.bg != wanted.bg && wanted.bg != 0) param(wanted.bg);
    if (pen.underline != wanted.underline) param(wanted.underline ? 4 : 24);
    if (pen.reverse != wanted.reverse) param(wanted.reverse ? 7 : 27);
  }
  out += 'm';
  pen = wanted;
  pen_known = true;
}

void AnsiWriter::move_to(std::string& out, const ScreenImage& image, int row, int col) {
  if (row_ == row && col_ == col) return;
  std::string best = cursor_position(row, col);
  if (row_ == row && col_ >= 0) {
    if (col == 0 && best.size() > 1) best = "\r";
    if (col > col_) {
      std::string forward = relative_move(col - col_, 'C');
      if (forward.size() < best.size()) best = forward;
      // Rewriting the unchanged cells in between is often shorter than a move,
      // when they are drawn in the colours already set.
      std::string rewrite;
      // Only in UTF-8: in the narrow glyph sets a rewrite might need a switch of sets.
      bool usable = pen_.known && caps_.utf8;
      for (int c = col_; usable && c < col && rewrite.size() < best.size(); ++c) {
        const std::uint8_t* cell = cell_at(image, row, c);
        if (rendition_for(cell[1], image.monochrome, caps_.colours) != pen_.rendition) {
          usable = false;
          break;
        }
        append_cp437(rewrite, cell[0]);
      }
      if (usable && rewrite.size() < best.size()) best = rewrite;
    } else if (col < col_ && col > 0) {
      std::string back = relative_move(col_ - col, 'D');
      if (back.size() < best.size()) best = back;
    }
  }
  out += best;
  row_ = row;
  col_ = col;
}

void AnsiWriter::put_cell(std::string& out, const ScreenImage& image, int row, int col) {
  const std::uint8_t* cell = cell_at(image, row, col);
  move_to(out, image, row, col);
  append_rendition(out, pen_.rendition, pen_.known,
                   rendition_for(cell[1], image.monochrome, caps_.colours));
  append_glyph(out, cell[0], caps_, line_set_);
  if (col + 1 >= cols_) {
    // In the last column the terminal may hold the cursor there waiting to wrap,
    // or (when wider than the picture) move on: either way, place it afresh.
    row_ = -1;
    col_ = -1;
  } else {
    ++col_;
  }
}

void AnsiWriter::place_cursor(std::string& out, const ScreenImage& image) {
  if (!image.cursor_visible) {
    if (cursor_visible_ != 0) out += "\x1b[?25l";
    cursor_visible_ = 0;
    return;
  }
  // Blinking block for the insert shape, blinking underline for the overwrite shape.
  int shape = image.cursor_block ? 1 : 3;
  if (shape != cursor_shape_) {
    out += "\x1b[";
    append_number(out, shape);
    out += " q";
    cursor_shape_ = shape;
    shape_ever_set_ = true;
  }
  int row = std::clamp(image.cursor_row, 0, rows_ - 1);
  int col = std::clamp(image.cursor_col, 0, cols_ - 1);
  move_to(out, image, row, col);
  if (cursor_visible_ != 1) out += "\x1b[?25h";
  cursor_visible_ = 1;
}

std::string AnsiWriter::update(const ScreenImage& image) {
  std::string out;
  if (!image.cells || image.cols <= 0 || image.rows <= 0) return out;
  std::size_t size =
      static_cast<std::size_t>(image.cols) * static_cast<std::size_t>(image.rows) * 2;
  bool repaint = !valid_ || image.cols != cols_ || image.rows != rows_ ||
                 image.monochrome != monochrome_ || shown_.size() != size;
  if (repaint) {
    cols_ = image.cols;
    rows_ = image.rows;
    monochrome_ = image.monochrome;
    shown_.assign(image.cells, image.cells + size);
    // Hide the cursor while every cell is drawn; clear in the terminal's own colours
    // so that a window larger than the picture is plain around it.
    out += "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
    cursor_visible_ = 0;
    pen_.known = false;
    row_ = 0;
    col_ = 0;
    for (int row = 0; row < rows_; ++row)
      for (int col = 0; col < cols_; ++col) put_cell(out, image, row, col);
    valid_ = true;
  } else {
    for (int row = 0; row < rows_; ++row) {
      for (int col = 0; col < cols_; ++col) {
        std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
                          static_cast<std::size_t>(col)) *
                         2;
        if (shown_[at] == image.cells[at] && shown_[at + 1] == image.cells[at + 1]) continue;
        shown_[at] = image.cells[at];
        shown_[at + 1] = image.cells[at + 1];
        put_cell(out, image, row, col);
      }
    }
  }
  // The terminal is left in the ASCII set between updates, for a notice or the way out.
  end_line_set(out, line_set_);
  place_cursor(out, image);
  return out;
}

std::string final_screen_text(const ScreenImage& image, const TerminalCaps& caps) {
  std::string out;
  if (!image.cells || image.cols <= 0 || image.rows <= 0) return out;
  int last_row = -1;
  std::vector<int> row_length(static_cast<std::size_t>(image.rows), 0);
  for (int row = 0; row < image.rows; ++row) {
    for (int col = image.cols - 1; col >= 0; --col) {
      const std::uint8_t* cell = cell_at(image, row, col);
      if (!is_blank(cell[0], cell[1], image.monochrome)) {
        row_length[static_cast<std::size_t>(row)] = col + 1;
        last_row = row;
        break;
      }
    }
  }
  // The PC's plain grey on black stays in the terminal's own colours: the text left in the
  // scroll-back then reads well on a light background too, without black bands.
  const Rendition plain = rendition_for(0x07, false, caps.colours);
  Rendition pen;
  bool pen_known = false;
  bool line_set = false;
  for (int row = 0; row <= last_row; ++row) {
    for (int col = 0; col < row_length[static_cast<std::size_t>(row)]; ++col) {
      const std::uint8_t* cell = cell_at(image, row, col);
      Rendition wanted = rendition_for(cell[1], image.monochrome, caps.colours);
      if (wanted == plain) {
        if (pen_known) out += "\x1b[0m";
        pen_known = false;
      } else {
        append_rendition(out, pen, pen_known, wanted);
      }
      append_glyph(out, cell[0], caps, line_set);
    }
    end_line_set(out, line_set);
    // Reset before the line ends so that colours never spill into the scroll-back.
    if (pen_known) out += "\x1b[0m";
    pen_known = false;
    out += "\r\n";
  }
  return out;
}

std::string small_terminal_notice(int cols, int rows, int need_cols, int need_rows) {
  const std::string need = std::to_string(need_cols) + 'x' + std::to_string(need_rows);
  const std::string have = std::to_string(cols) + 'x' + std::to_string(rows);
  const std::size_t width = static_cast<std::size_t>(std::max(cols, 1));
  const std::size_t height = static_cast<std::size_t>(std::max(rows, 1));
  // From the full sentences, each on lines of its own, to the fewest words that still say
  // what is needed: the first form that fits is shown.
  const std::vector<std::vector<std::string>> forms = {
      {"This program needs a terminal of at least " + need + ".", "This one is " + have + ".",
       "Please enlarge the window."},
      {"This program needs a terminal of at least " + need + ". This one is " + have +
       ". Please enlarge the window."},
      {"Needs " + need + ", this is " + have + ".", "Please enlarge the window."},
      {"Needs " + need + ", this is " + have + ". Enlarge the window."},
      {"Needs " + need + "."},
  };
  std::vector<std::string> lines;
  for (const auto& form : forms) {
    lines.clear();
    for (const std::string& sentence : form)
      for (std::string& line : wrap_words(sentence, width)) lines.push_back(std::move(line));
    if (lines.size() <= height) break;
  }
  if (lines.size() > height) lines.resize(height);
  std::string out = "\x1b[?25l\x1b[0m\x1b[H\x1b[2J";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    out += cursor_position(static_cast<int>(i), 0);
    out += lines[i];
  }
  return out;
}

}  // namespace qorn::pc::detail
