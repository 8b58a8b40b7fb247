// Turns the emulated text screen into the bytes an xterm-compatible terminal needs,
// sending only the cells that changed since the last update, with the fewest cursor
// moves and colour changes it can find.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

// How a DOS attribute byte is drawn: SGR colour codes (30-37 or 90-97 for the
// foreground, 40-47 or 100-107 for the background) and, on the monochrome
// adapter, underline.
struct Rendition {
  std::uint8_t fg = 37;
  std::uint8_t bg = 40;
  bool underline = false;
  bool operator==(const Rendition&) const = default;
};

// Colour: the DOS colour numbers are BGR, ANSI's are RGB, so red and blue swap; bit 3
// brightens the foreground and bit 7 the background (blink is not drawn).
// Monochrome: 07h normal, 0Fh bright, 01h underlined, 70h reverse, 00h invisible.
Rendition rendition_for(std::uint8_t attribute, bool monochrome);

class AnsiWriter {
 public:
  // The bytes that bring the terminal from what this writer last sent to `image`;
  // empty when nothing changed. A first update, or one after invalidate() or a
  // change of size, clears the terminal and draws every cell.
  std::string update(const ScreenImage& image);

  // The terminal's contents, cursor and colours are no longer what was sent (a
  // resize, a resume after Ctrl-Z, a notice in between): the next update repaints.
  void invalidate() { valid_ = false; }

  // True once an update has changed the cursor's shape, which the terminal
  // keeps after the program unless it is put back.
  bool cursor_shape_changed() const { return shape_ever_set_; }

 private:
  struct Pen {
    Rendition rendition;
    bool known = false;
  };

  void move_to(std::string& out, const ScreenImage& image, int row, int col);
  void put_cell(std::string& out, const ScreenImage& image, int row, int col);
  void place_cursor(std::string& out, const ScreenImage& image);

  std::vector<std::uint8_t> shown_;  // character, attribute pairs as last sent
  int cols_ = 0;
  int rows_ = 0;
  bool monochrome_ = false;
  bool valid_ = false;
  int row_ = -1;  // where the terminal's cursor is; -1 when not known
  int col_ = -1;
  Pen pen_;
  int cursor_visible_ = -1;  // -1 not known, 0 hidden, 1 shown
  int cursor_shape_ = -1;    // the DECSCUSR value last sent
  bool shape_ever_set_ = false;
};

// Appends the SGR sequence that changes `pen` to `wanted` (nothing when equal).
void append_rendition(std::string& out, Rendition& pen, bool& pen_known, Rendition wanted);

// The screen as lines for the normal screen once the program has ended: every row
// up to the last one that is not blank, each without its trailing blank cells,
// in colour, ending with the colours reset.
std::string final_screen_text(const ScreenImage& image);

// What a terminal smaller than the 80x25 screen shows instead of a broken picture.
std::string small_terminal_notice(int cols, int rows, int need_cols, int need_rows);

}  // namespace qorn::pc::detail
