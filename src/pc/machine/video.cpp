// Video memory and the BIOS video state: modes, pages, the cursor, scrolling and
// teletype output.
#include <algorithm>
#include <cstring>
#include <utility>

#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

// Page sizes are one text page rounded up: 40*25*2 = 2000 bytes fit in 0x0800, and 80*25*2 = 4000
// fit in 0x1000. Eight pages of 0x1000 fill the 32 KB of colour_ram, while modes 6 and 7 have one
// page each.
constexpr VideoMode modes[] = {
    {0, 40, 25, 8, 0x0800, false, false}, {1, 40, 25, 8, 0x0800, false, false},
    {2, 80, 25, 8, 0x1000, false, false}, {3, 80, 25, 8, 0x1000, false, false},
    {6, 80, 25, 1, 0x1000, true, false},  {7, 80, 25, 1, 0x1000, false, true},
};

// Every reset and mode set blanks all of video memory (32 KB): one cell is written, then the
// blanked part is copied onto the rest, doubling each time, so that builds that instrument
// every loop step (the fuzzers) do not spend their time here.
void blank_cells(std::uint8_t* cells, int count, std::uint8_t attribute) {
  // Each cell is two bytes, the character and then the attribute. A count of 0 or less writes
  // nothing.
  if (count <= 0) return;
  cells[0] = ' ';
  cells[1] = attribute;
  const std::size_t total = static_cast<std::size_t>(count) * 2;
  // The copies never overlap, because n is at most done. The last copy stops at the end. For 4
  // cells (8 bytes) the loop copies 2 bytes to reach 4, then 4 bytes to reach 8.
  for (std::size_t done = 2; done < total;) {
    const std::size_t n = std::min(done, total - done);
    std::memcpy(cells + done, cells, n);
    done += n;
  }
}

}  // namespace

// Returns a pointer into the constant table, so it stays valid for the life of the program.
const VideoMode* find_mode(int number) {
  for (const VideoMode& mode : modes)
    if (mode.number == number) return &mode;
  return nullptr;
}

int active_page(const Machine& m) {
  int page = m.bda[bda_active_page];
  return page < m.mode->pages ? page : 0;
}

// Modes 6 and 7 have one buffer each, so the page is ignored for them. In the colour text modes an
// out-of-range page falls back to 0, and page p starts p*page_size bytes in; for example, page 2
// of mode 3 starts at 0x2000.
const std::uint8_t* page_cells(const Machine& m, int page) {
  if (m.mode->graphics) return m.graphics_text.data();
  if (m.mode->monochrome) return m.mono_ram.data();
  if (page < 0 || page >= m.mode->pages) page = 0;
  return m.colour_ram.data() + page * m.mode->page_size;
}

// Marks the screen touched before handing out the pointer. It reuses the const lookup, so both
// forms choose the same buffer.
std::uint8_t* page_cells(Machine& m, int page) {
  m.screen_touched = true;
  return const_cast<std::uint8_t*>(page_cells(std::as_const(m), page));
}

// The BDA keeps a column byte and a row byte for each of 8 pages. Here page & 7 keeps any index
// inside that table, whereas set_cursor ignores out-of-range pages instead.
int cursor_col(const Machine& m, int page) {
  return m.bda[bda_cursor_pos + 2 * (page & 7)];
}
int cursor_row(const Machine& m, int page) {
  return m.bda[bda_cursor_pos + 2 * (page & 7) + 1];
}

void set_cursor(Machine& m, int page, int col, int row) {
  if (page < 0 || page > 7) return;
  m.screen_touched = true;
  m.bda[bda_cursor_pos + 2 * page] = static_cast<std::uint8_t>(col);
  m.bda[bda_cursor_pos + 2 * page + 1] = static_cast<std::uint8_t>(row);
}

// The low byte goes at offset and the high byte at offset + 1, which is the order cursor_shape
// reads back.
void put_bda_word(Machine& m, int offset, std::uint16_t value) {
  m.bda[offset] = static_cast<std::uint8_t>(value);
  m.bda[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t cursor_shape(const Machine& m) {
  return static_cast<std::uint16_t>(m.bda[bda_cursor_shape] | m.bda[bda_cursor_shape + 1] << 8);
}

// An unknown number returns before anything changes, so the mode, the BDA and the window stay as
// they were.
void set_video_mode(Machine& m, int number, bool clear) {
  const VideoMode* mode = find_mode(number);
  if (!mode) return;
  m.screen_touched = true;
  // LASTMODE records the previous mode only when it differs, so setting the current mode again
  // keeps the older value.
  if (m.mode && m.mode->number != number) m.last_mode = m.mode->number;
  m.mode = mode;
  m.bda[bda_video_mode] = static_cast<std::uint8_t>(number);
  put_bda_word(m, bda_columns, static_cast<std::uint16_t>(mode->cols));
  put_bda_word(m, bda_page_size, mode->page_size);
  put_bda_word(m, bda_page_offset, 0);
  // Every page's cursor returns to the top-left corner, even when clear is false and the old
  // contents stay.
  for (int page = 0; page < 8; ++page) set_cursor(m, page, 0, 0);
  put_bda_word(m, bda_cursor_shape, mode->monochrome ? 0x0B0C : 0x0607);
  m.bda[bda_active_page] = 0;
  m.bda[bda_rows_minus_one] = static_cast<std::uint8_t>(mode->rows - 1);
  m.bda[0x85] = mode->monochrome ? 14 : 8;       // character height
  m.bda[0x63] = mode->monochrome ? 0xB4 : 0xD4;  // CRT controller port, 3B4h or 3D4h
  m.bda[0x64] = 0x03;
  // The colour modes blank all 16384 cells of colour_ram, every page at once, and mono blanks 2048
  // cells. Mode 6 zeroes the pixels and blanks the 80x25 text kept beside them.
  if (clear) {
    if (mode->graphics) {
      m.colour_ram.fill(0);
      blank_cells(m.graphics_text.data(), 80 * 25, 0x07);
    } else if (mode->monochrome) {
      blank_cells(m.mono_ram.data(), static_cast<int>(m.mono_ram.size() / 2), 0x07);
    } else {
      blank_cells(m.colour_ram.data(), static_cast<int>(m.colour_ram.size() / 2), 0x07);
    }
  }
  // The console library's window cannot outlive the screen it was made for.
  m.win_left = 0;
  m.win_top = 0;
  m.win_right = mode->cols - 1;
  m.win_bottom = mode->rows - 1;
}

// Zeroes the whole BDA first, so fields that set_video_mode leaves alone start at 0. Clearing mode
// stops the old mode from being recorded as LASTMODE, which is then set to 3.
void reset_state(Machine& m) {
  m.bda.fill(0);
  m.mode = nullptr;
  set_video_mode(m, 3, true);
  m.last_mode = 3;
  m.attribute = 0x07;
  m.normattr = 0x07;
}

void scroll_rect(Machine& m, int left, int top, int right, int bottom, int lines,
                 std::uint8_t fill_attribute) {
  // The rectangle is clipped before any use, so every row and column touched lies inside the page.
  // A rectangle clipped to nothing returns at once.
  const int cols = m.mode->cols;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, cols - 1);
  bottom = std::min(bottom, m.mode->rows - 1);
  if (left > right || top > bottom) return;
  std::uint8_t* cells = page_cells(m, active_page(m));
  const int height = bottom - top + 1;
  const std::size_t row_bytes = static_cast<std::size_t>(right - left + 1) * 2;
  auto row_at = [&](int row) { return cells + (row * cols + left) * 2; };
  // A lines value of 0, or one at least as large as the height in either direction, blanks the
  // whole rectangle instead of moving rows.
  if (lines == 0 || lines >= height || -lines >= height) {
    for (int row = top; row <= bottom; ++row)
      blank_cells(row_at(row), right - left + 1, fill_attribute);
    return;
  }
  if (lines > 0) {
    // Moving up copies rows from top to bottom, so each source row is read before it is
    // overwritten. For example, scrolling rows 0-24 by 1 copies rows 1-24 into rows 0-23, then
    // blanks row 24.
    for (int row = top; row + lines <= bottom; ++row)
      std::memmove(row_at(row), row_at(row + lines), row_bytes);
    for (int row = bottom - lines + 1; row <= bottom; ++row)
      blank_cells(row_at(row), right - left + 1, fill_attribute);
  } else {
    const int down = -lines;
    // Moving down runs from bottom to top for the same reason, then blanks the top `down` rows.
    for (int row = bottom; row - down >= top; --row)
      std::memmove(row_at(row), row_at(row - down), row_bytes);
    for (int row = top; row < top + down; ++row)
      blank_cells(row_at(row), right - left + 1, fill_attribute);
  }
}

void teletype(Machine& m, std::uint8_t c) {
  const int page = active_page(m);
  const int cols = m.mode->cols;
  const int rows = m.mode->rows;
  int col = cursor_col(m, page);
  int row = cursor_row(m, page);
  // The mutable page_cells marks the screen touched for every character, the bell included.
  std::uint8_t* cells = page_cells(m, page);
  switch (c) {
    case 7:
      // The bell neither writes a cell nor moves the cursor, and it is silent before the back end
      // is open.
      if (m.live) m.backend->bell();
      return;
    case 8:
      // Backspace stops at column 0 and does not go back to the previous line.
      if (col > 0) --col;
      break;
    case 10:
      ++row;
      break;
    case 13:
      col = 0;
      break;
    default:
      // Only the character byte is written, so the cell keeps its attribute. A cursor already
      // outside the screen writes nothing but still advances.
      if (col < cols && row < rows) cells[(row * cols + col) * 2] = c;
      ++col;
      break;
  }
  if (col >= cols) {
    col = 0;
    ++row;
  }
  if (row >= rows) {
    // The new line takes the attribute of the cell the cursor was on, as the BIOS does.
    int at_row = std::min(row - 1, rows - 1);
    int at_col = std::min(col, cols - 1);
    // Example: a line feed at row 24, column 5 gives row 25. The screen scrolls by one line, the
    // new bottom line takes the attribute at row 24, column 5, and the cursor stays on row 24.
    scroll_rect(m, 0, 0, cols - 1, rows - 1, 1, cells[(at_row * cols + at_col) * 2 + 1]);
    row = rows - 1;
  }
  set_cursor(m, page, col, row);
}

}  // namespace qorn::pc::detail
