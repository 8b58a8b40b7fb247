// The launcher's drawing: texts, fills and framed boxes put straight into the screen with
// puttext, so nothing scrolls and the console's cursor, window and attribute stay as they are.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include <qorn/console.h>
#include <qorn/pc/conio.h>

namespace launcher {

inline constexpr int kScreenCols = 80;
inline constexpr int kScreenRows = 25;

// Colours, as DOS attribute bytes (background high nibble, foreground low).
inline constexpr std::uint8_t kDesk = 0x17;         // light grey on blue
inline constexpr std::uint8_t kTitleBar = 0x70;     // black on light grey
inline constexpr std::uint8_t kFrame = 0x1F;        // white on blue
inline constexpr std::uint8_t kHeading = 0x1E;      // yellow on blue
inline constexpr std::uint8_t kBar = 0x70;          // the menu's bar
inline constexpr std::uint8_t kDescription = 0x1E;  // the current item's line
inline constexpr std::uint8_t kStatus = 0x1B;       // light cyan on blue
inline constexpr std::uint8_t kKeysRow = 0x30;      // black on cyan
inline constexpr std::uint8_t kDialog = 0x30;       // black on cyan
inline constexpr std::uint8_t kDialogFrame = 0x3F;  // white on cyan
inline constexpr std::uint8_t kField = 0x1F;        // white on blue
inline constexpr std::uint8_t kHint = 0x31;         // blue on cyan
inline constexpr std::uint8_t kError = 0x4F;        // white on red
inline constexpr std::uint8_t kViewText = 0x07;     // light grey on black
inline constexpr std::uint8_t kViewFrame = 0x0B;    // light cyan on black

// Writes `text` at 1-based (col, row): exactly `width` cells (cut, or filled with blanks;
// -1 for the text's own length), all in `attr`, clipped at the screen's right edge.
inline void put_text(int col, int row, std::string_view text, std::uint8_t attr, int width = -1) {
  if (row < 1 || row > kScreenRows || col < 1 || col > kScreenCols) return;
  if (width < 0) width = static_cast<int>(text.size());
  width = std::min(width, kScreenCols - col + 1);
  if (width <= 0) return;
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) * 2);
  for (int i = 0; i < width; ++i) {
    cells[2 * i] = i < static_cast<int>(text.size()) ? static_cast<std::uint8_t>(text[i]) : ' ';
    cells[2 * i + 1] = attr;
  }
  qorn::pc::puttext(col, row, col + width - 1, row, cells.data());
}

// Fills a rectangle (1-based, inclusive) with one character in one attribute.
inline void fill(int left, int top, int right, int bottom, char c, std::uint8_t attr) {
  std::string text(static_cast<std::size_t>(std::max(0, right - left + 1)), c);
  for (int row = top; row <= bottom; ++row) put_text(left, row, text, attr);
}

// A framed box with a blank interior; `frame` is an 11-byte frame string (qorn::frame1 and
// the like); a title, when not empty, is centred in the top edge between the frame's title
// marks.
inline void draw_box(int left, int top, int right, int bottom, const char* frame,
                     std::uint8_t frame_attr, std::uint8_t inside_attr, std::string_view title = {},
                     std::uint8_t title_attr = 0) {
  const int inner = right - left - 1;
  std::string edge(static_cast<std::size_t>(inner), frame[1]);
  put_text(left, top, std::string(1, frame[0]) + edge + frame[2], frame_attr);
  std::string bottom_edge(static_cast<std::size_t>(inner), frame[5]);
  put_text(left, bottom, std::string(1, frame[6]) + bottom_edge + frame[4], frame_attr);
  for (int row = top + 1; row < bottom; ++row) {
    put_text(left, row, std::string(1, frame[7]), frame_attr);
    put_text(left + 1, row, "", inside_attr, inner);
    put_text(right, row, std::string(1, frame[3]), frame_attr);
  }
  if (title.empty()) return;
  std::string_view shown = title.substr(0, static_cast<std::size_t>(std::max(0, inner - 4)));
  int col = left + 1 + (inner - static_cast<int>(shown.size()) - 4) / 2;
  put_text(col, top, std::string(1, frame[9]) + " ", frame_attr);
  put_text(col + 2, top, shown, title_attr);
  put_text(col + 2 + static_cast<int>(shown.size()), top, std::string(" ") + frame[10], frame_attr);
}

// The whole screen, saved and put back around a dialog or a view.
class SavedScreen {
 public:
  SavedScreen() : cells_(kScreenCols * kScreenRows * 2) {
    qorn::pc::gettext(1, 1, kScreenCols, kScreenRows, cells_.data());
  }
  void restore() const { qorn::pc::puttext(1, 1, kScreenCols, kScreenRows, cells_.data()); }

 private:
  std::vector<std::uint8_t> cells_;
};

}  // namespace launcher
