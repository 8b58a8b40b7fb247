// Writing an item or message on the screen through the console without ever scrolling
// the window: the console scrolls as soon as its bottom-right cell is written, so that
// one cell goes on the screen directly.
#include <qorn/console.h>
#include <qorn/pc/conio.h>

#include "menu/menu_internal.h"

namespace qorn::menu_detail {

namespace {

struct Run {
  long first;  // cell of the window, counted from its top-left cell
  long cells;  // cells of the window
  long next;   // the next cell to write
};

void put_last_cell(const TEXTSTATE& ts, char c, std::uint8_t attr) {
  std::uint8_t cell[2] = {static_cast<std::uint8_t>(c), attr};
  pc::puttext(ts.winright, ts.winbottom, ts.winright, ts.winbottom, cell);
}

// Writes one character at the run's next cell when that cell is in the window.
void write_cell(const TEXTSTATE& ts, Run& run, char c, std::uint8_t attr, bool& placed) {
  const long cell = run.next++;
  if (cell < 0 || cell >= run.cells) {
    placed = false;
    return;
  }
  const int width = ts.winright - ts.winleft + 1;
  if (!placed) {
    pc::gotoxy(static_cast<int>(cell % width) + 1, static_cast<int>(cell / width) + 1);
    placed = true;
  }
  pc::textattr(attr);
  if (cell == run.cells - 1) {
    put_last_cell(ts, c, attr);
    placed = false;
  } else {
    pc::putch(c);
  }
}

}  // namespace

void window_write(std::int16_t x, std::int16_t y, const char* text, std::uint8_t attr, long hotpos,
                  std::uint8_t hot_attr, long pad, std::uint8_t pad_attr) {
  TEXTSTATE ts{};
  pc::gettextinfo(&ts);
  const long width = ts.winright - ts.winleft + 1;
  const long height = ts.winbottom - ts.wintop + 1;
  if (width <= 0 || height <= 0) return;
  Run run{0, width * height, (static_cast<long>(y) - 1) * width + (static_cast<long>(x) - 1)};
  // The cursor goes to the start and the colour is set even when nothing follows: where a
  // run leaves the cursor decides whether the caller's cursor position is put back.
  bool placed = false;
  if (run.next >= 0 && run.next < run.cells) {
    pc::gotoxy(static_cast<int>(run.next % width) + 1, static_cast<int>(run.next / width) + 1);
    placed = true;
  }
  pc::textattr(attr);
  for (long i = 0; text != nullptr && text[i] != '\0'; ++i) {
    if (run.next >= run.cells) return;
    write_cell(ts, run, text[i], i == hotpos ? hot_attr : attr, placed);
  }
  for (long i = 0; i < pad; ++i) {
    if (run.next >= run.cells) return;
    write_cell(ts, run, ' ', pad_attr, placed);
  }
}

}  // namespace qorn::menu_detail
