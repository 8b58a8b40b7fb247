// Turns the emulated text screen into the bytes an xterm-compatible terminal needs,
// sending only the cells that changed since the last update, with the fewest cursor
// moves and colour changes it can find; fitted to terminals with fewer colours or
// without UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

// How a DOS attribute byte is drawn: SGR colour codes (30-37 or 90-97 for the
// foreground, 40-47 or 100-107 for the background) and, on the monochrome
// adapter, underline.
// A terminal without colours gets 0 for both (none sent), with bold and reverse video.
struct Rendition {
  std::uint8_t fg = 37;
  std::uint8_t bg = 40;
  bool underline = false;
  bool bold = false;
  bool reverse = false;
  bool operator==(const Rendition&) const = default;
};

// What the terminal can show.
struct TerminalCaps {
  // 16 or more: the bright colours as SGR 90-97 and 100-107. 8 to 15: a bright foreground
  // as bold in its base colour, a bright background in its base colour. Fewer: no colours;
  // a background other than black as reverse video, a bright foreground as bold.
  int colours = 256;
  // False: box and line pieces in the DEC special graphics set, other glyphs as ASCII.
  bool utf8 = true;
};

// Colour: the DOS colour numbers are BGR, ANSI's are RGB, so red and blue swap; bit 3
// brightens the foreground and bit 7 the background (blink is not drawn).
// Monochrome: 07h normal, 0Fh bright, 01h underlined, 70h reverse, 00h invisible.
Rendition rendition_for(std::uint8_t attribute, bool monochrome);
// rendition_for() fitted to a terminal with `colours` colours (see TerminalCaps).
Rendition rendition_for(std::uint8_t attribute, bool monochrome, int colours);

// Appends the glyph of code-page-437 byte `byte` as `caps` can show it. Without UTF-8,
// `line_set` says whether the DEC special graphics set is in use, and is switched as
// needed; a caller ends its text with end_line_set().
void append_glyph(std::string& out, std::uint8_t byte, const TerminalCaps& caps, bool& line_set);
// Back to the ASCII set when the DEC special graphics set is in use.
void end_line_set(std::string& out, bool& line_set);

class AnsiWriter {
 public:
  AnsiWriter() = default;
  explicit AnsiWriter(const TerminalCaps& caps) : caps_(caps) {}

  // The terminal the bytes are for; the next update repaints.
  void set_caps(const TerminalCaps& caps) {
    caps_ = caps;
    valid_ = false;
  }
  const TerminalCaps& caps() const { return caps_; }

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

  TerminalCaps caps_;
  bool line_set_ = false;            // the DEC special graphics set is in use
  std::vector<std::uint8_t> shown_;  // what the terminal shows: the pairs as last sent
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
std::string final_screen_text(const ScreenImage& image, const TerminalCaps& caps = {});

// What a terminal smaller than the 80x25 screen shows instead of a broken picture: that
// the program needs need_cols x need_rows, this one's size, and to enlarge it. Wrapped at
// word ends, then shortened, to fit; from 20x5 up it always shows the size needed.
std::string small_terminal_notice(int cols, int rows, int need_cols, int need_rows);

}  // namespace qorn::pc::detail
