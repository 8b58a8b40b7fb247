// Interrupt 10h: the video BIOS services.
#include <utility>

#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

// Services 09h and 0Ah: count copies from the cursor on, the cursor staying put.
void write_repeated(Machine& m, const REGS& regs, bool with_attribute) {
  // BH picks the page, but graphics and monochrome modes write to page 0 whatever BH holds; a page
  // past the mode's count writes nothing.
  int page = regs.h.bh;
  if (m.mode->graphics || m.mode->monochrome) page = 0;
  if (page >= m.mode->pages) return;
  const int cols = m.mode->cols;
  const int cells_on_page = cols * m.mode->rows;
  std::uint8_t* cells = page_cells(m, page);
  // The cursor's cell index on the page. Writing stops at the page's last cell with no wrap: on an
  // 80x25 page with the cursor at row 24, column 70, index 1990 of 2000, a count of 2000 writes
  // only 10 cells.
  int at = cursor_row(m, page) * cols + cursor_col(m, page);
  for (int n = 0; n < regs.x.cx && at < cells_on_page; ++n, ++at) {
    cells[at * 2] = regs.h.al;
    // Service 0Ah keeps each cell's attribute in text modes; in graphics modes both services set
    // one, 0Ah using 07h.
    if (with_attribute || m.mode->graphics) cells[at * 2 + 1] = with_attribute ? regs.h.bl : 0x07;
  }
}

}  // namespace

void video_interrupt(Machine& m, REGS& regs) {
  const int cols = m.mode->cols;
  const int rows = m.mode->rows;
  switch (regs.h.ah) {
    case 0x00:
      // Bit 7 of AL is masked off the mode number; the third argument is true only when that bit
      // is clear.
      set_video_mode(m, regs.h.al & 0x7F, !(regs.h.al & 0x80));
      break;
    case 0x01:
      m.screen_touched = true;
      put_bda_word(m, bda_cursor_shape, regs.x.cx);
      break;
    case 0x02:
      set_cursor(m, regs.h.bh, regs.h.dl, regs.h.dh);
      break;
    case 0x03:
      regs.x.cx = cursor_shape(m);
      // Pages 8 and above report row 0 and column 0 instead of reading a cursor position.
      regs.h.dl = regs.h.bh < 8 ? static_cast<std::uint8_t>(cursor_col(m, regs.h.bh)) : 0;
      regs.h.dh = regs.h.bh < 8 ? static_cast<std::uint8_t>(cursor_row(m, regs.h.bh)) : 0;
      break;
    case 0x05:
      if (regs.h.al < m.mode->pages) {
        m.screen_touched = true;
        m.bda[bda_active_page] = regs.h.al;
        // The page's start in video memory is the page number times the mode's page size: with a
        // 4096-byte page, page 2 starts at 8192.
        put_bda_word(m, bda_page_offset, static_cast<std::uint16_t>(regs.h.al * m.mode->page_size));
      }
      break;
    case 0x06:
    case 0x07: {
      int lines = regs.h.al;
      // Service 07h scrolls down and is passed as a negative count; AL=0 stays 0 for both
      // services, the count clrscr uses to clear.
      if (lines != 0 && regs.h.ah == 0x07) lines = -lines;
      // A rectangle with its corners out of order is ignored.
      if (regs.h.cl <= regs.h.dl && regs.h.ch <= regs.h.dh)
        scroll_rect(m, regs.h.cl, regs.h.ch, regs.h.dl, regs.h.dh, lines, regs.h.bh);
      break;
    }
    case 0x08: {
      // A page beyond the mode's count reads page 0; a cursor off the screen leaves AX as it came
      // in.
      int page = regs.h.bh < m.mode->pages ? regs.h.bh : 0;
      int col = cursor_col(m, page);
      int row = cursor_row(m, page);
      if (col < cols && row < rows) {
        const std::uint8_t* cell = page_cells(std::as_const(m), page) + (row * cols + col) * 2;
        regs.h.al = cell[0];
        regs.h.ah = cell[1];
      }
      break;
    }
    case 0x09:
      write_repeated(m, regs, true);
      break;
    case 0x0A:
      write_repeated(m, regs, false);
      break;
    case 0x0E:
      teletype(m, regs.h.al);
      break;
    case 0x0F:
      regs.h.al = static_cast<std::uint8_t>(m.mode->number);
      regs.h.ah = static_cast<std::uint8_t>(cols);
      regs.h.bh = m.bda[bda_active_page];
      break;
    default:
      break;
  }
}

}  // namespace qorn::pc::detail
