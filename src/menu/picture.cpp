// Building a menu's picture in memory, clipped to the picture's cells.
#include <cstring>

#include "menu/menu_internal.h"

namespace qorn::menu_detail {

// Two bytes per cell (character, then attribute), so 10 by 3 cells take 60 bytes; a picture with
// no cells still gets 1 byte.
std::size_t picture_bytes(int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 2;
}

// Cells are stored row by row. Any index outside 0..w*h-1, or a picture with no cells, is silently
// dropped, and that is what clips every writer in this file. With w=10 and h=3, index 30 is
// ignored.
void picture_put(const Picture& pic, long index, char c, std::uint8_t attr) {
  if (pic.w <= 0 || pic.h <= 0 || index < 0) return;
  if (index >= static_cast<long>(pic.w) * pic.h) return;
  pic.cells[index * 2] = static_cast<std::uint8_t>(c);
  pic.cells[index * 2 + 1] = attr;
}

// Goes through picture_put character by character up to the text's 0, so a long text runs on into
// the next row rather than stopping at the row's end. Only the character at hotpos gets hot_attr;
// a hotpos of -1, or one past the text, marks none.
void picture_text(const Picture& pic, long index, const char* text, std::uint8_t attr, long hotpos,
                  std::uint8_t hot_attr) {
  for (long i = 0; text[i] != '\0'; ++i) {
    picture_put(pic, index + i, text[i], i == hotpos ? hot_attr : attr);
  }
}

// Always covers exactly width cells: the text is cut at width or filled out with blanks. The fill
// blanks take attr, never hot_attr.
void picture_row(const Picture& pic, long index, const char* text, long width, std::uint8_t attr,
                 long hotpos, std::uint8_t hot_attr) {
  const long len = static_cast<long>(std::strlen(text));
  for (long i = 0; i < width; ++i) {
    if (i < len) {
      picture_put(pic, index + i, text[i], i == hotpos ? hot_attr : attr);
    } else {
      picture_put(pic, index + i, ' ', attr);
    }
  }
}

namespace {

// Writes count copies of c along the top row from column col on, never on or past the
// top-right corner; returns the column after them.
long top_run(const Picture& pic, long col, long count, char c, std::uint8_t attr) {
  for (long i = 0; i < count; ++i, ++col) {
    if (col < pic.w - 1) picture_put(pic, col, c, attr);
  }
  return col;
}

// The top row of a framed box: corner, edge (with the title between its marks when
// placement is 1..3), corner. false when the placement is not 0..3.
bool picture_top_row(const Picture& pic, const char* frame, const char* title,
                     std::int16_t placement, std::uint8_t corner_attr, std::uint8_t frame_attr_rest,
                     std::uint8_t title_attr) {
  // An unknown placement is refused before any cell is drawn.
  if (placement < 0 || placement > 3) return false;
  const long w = pic.w;
  picture_put(pic, 0, frame[0], corner_attr);
  long col = 1;
  if (placement == 0) {
    col = top_run(pic, col, w - 2, frame[1], frame_attr_rest);
  } else {
    const long len = static_cast<long>(std::strlen(title));
    // The row is corner, before+1 edges, mark, blank, title, blank, mark, after+1 edges, corner,
    // which adds up to 8+len+spare = w. With w=20 and len=4, spare is 8, and placements 1, 2 and 3
    // give before 0, 4 and 8, putting the title left, centred or right. A negative spare makes the
    // edge runs empty, and top_run still stops the title short of the corner.
    const long spare = w - 8 - len;
    long before = 0;
    if (placement == 2) before = spare / 2;  // truncates toward zero, as C does
    if (placement == 3) before = spare;
    const long after = spare - before;
    col = top_run(pic, col, before + 1, frame[1], frame_attr_rest);
    col = top_run(pic, col, 1, frame[9], frame_attr_rest);
    col = top_run(pic, col, 1, ' ', title_attr);
    for (long i = 0; i < len; ++i) col = top_run(pic, col, 1, title[i], title_attr);
    col = top_run(pic, col, 1, ' ', title_attr);
    col = top_run(pic, col, 1, frame[10], frame_attr_rest);
    top_run(pic, col, after + 1, frame[1], frame_attr_rest);
  }
  // The top-right corner goes in last; top_run never touches column w-1.
  if (w >= 2) picture_put(pic, w - 1, frame[2], frame_attr_rest);
  return true;
}

}  // namespace

// Puts frame[0] top-left, frame[1] along the top, frame[2] top-right, frame[3] down the right,
// frame[4] bottom-right, frame[5] along the bottom, frame[6] bottom-left and frame[7] down the
// left, with frame[9] and frame[10] around the title. It is false only for a bad placement, and
// then nothing is drawn.
bool picture_frame(const Picture& pic, const char* frame, const char* title, std::int16_t placement,
                   std::uint8_t corner_attr, std::uint8_t edge_attr, std::uint8_t title_attr,
                   std::uint8_t interior_attr) {
  if (!picture_top_row(pic, frame, title, placement, corner_attr, edge_attr, title_attr)) {
    return false;
  }
  const long w = pic.w;
  // Rows 1..h-2 get edges and a blank interior; a picture of height 2 or less has none.
  for (long row = 1; row < pic.h - 1; ++row) {
    picture_put(pic, row * w, frame[7], edge_attr);
    for (long col = 1; col < w - 1; ++col) picture_put(pic, row * w + col, ' ', interior_attr);
    if (w >= 2) picture_put(pic, row * w + w - 1, frame[3], edge_attr);
  }
  // A picture one row high is its top row alone.
  if (pic.h >= 2) {
    const long base = (pic.h - 1) * w;
    picture_put(pic, base, frame[6], edge_attr);
    for (long col = 1; col < w - 1; ++col) picture_put(pic, base + col, frame[5], edge_attr);
    if (w >= 2) picture_put(pic, base + w - 1, frame[4], edge_attr);
  }
  return true;
}

}  // namespace qorn::menu_detail
