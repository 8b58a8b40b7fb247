// The compiler's console library: window, attribute, cursor and console output.
#include <qorn/pc/conio.h>

#include <algorithm>
#include <cstdarg>
#include <utility>

#include "pc/base/formatted_text.h"
#include "pc/machine/call_log.h"
#include "pc/machine/machine.h"

namespace qorn::pc {
namespace {

using detail::Machine;

// Turbo C's console output: one character at the cursor, then wrap and scroll by the window.
void console_char(Machine& m, std::uint8_t c) {
  // Works on the active page; the cursor and the window bounds in m are all 0-based cell
  // coordinates.
  const int page = detail::active_page(m);
  const int cols = m.mode->cols;
  int col = detail::cursor_col(m, page);
  int row = detail::cursor_row(m, page);
  switch (c) {
    // The bell sounds and the cursor stays where it was.
    case 7:
      m.backend->bell();
      return;
    case 8:
      // Backspace stops at the window's left edge and erases nothing.
      if (col > m.win_left) --col;
      break;
    // Line feed only moves down; carriage return goes back to the window's left column.
    case 10:
      ++row;
      break;
    case 13:
      col = m.win_left;
      break;
    default:
      // A cursor outside the mode's screen still advances but writes no cell.
      if (col < cols && row < m.mode->rows) {
        std::uint8_t* cell = detail::page_cells(m, page) + (row * cols + col) * 2;
        cell[0] = c;
        cell[1] = m.attribute;
      }
      ++col;
      break;
  }
  // Wrapping is by the window, not the screen: a character written at win_right moves the cursor
  // to win_left on the next row.
  if (col > m.win_right) {
    col = m.win_left;
    ++row;
  }
  if (row > m.win_bottom) {
    // Past the window's bottom the window scrolls up one line, filled with the current attribute,
    // and the cursor stays on the bottom row.
    detail::scroll_rect(m, m.win_left, m.win_top, m.win_right, m.win_bottom, 1, m.attribute);
    row = m.win_bottom;
  }
  detail::set_cursor(m, page, col, row);
}

// A rectangle in the console library's 1-based coordinates, corners in order, wholly on
// the screen.
bool on_screen(const Machine& m, int left, int top, int right, int bottom) {
  // For an 80x25 mode, (1,1,80,25) passes, while (0,1,80,25) and (2,1,1,25) fail.
  return left >= 1 && top >= 1 && right <= m.mode->cols && bottom <= m.mode->rows &&
         left <= right && top <= bottom;
}

void move_to_window_origin(Machine& m) {
  detail::set_cursor(m, detail::active_page(m), m.win_left, m.win_top);
}

}  // namespace

void gettextinfo(text_info* r) {
  Machine& m = detail::live_machine();
  detail::log_call("gettextinfo");
  if (!r) return;
  const int page = detail::active_page(m);
  // The window is kept 0-based and reported 1-based, so a full 80-column screen reads winleft 1
  // and winright 80.
  r->winleft = static_cast<std::uint8_t>(m.win_left + 1);
  r->wintop = static_cast<std::uint8_t>(m.win_top + 1);
  r->winright = static_cast<std::uint8_t>(m.win_right + 1);
  r->winbottom = static_cast<std::uint8_t>(m.win_bottom + 1);
  r->attribute = m.attribute;
  r->normattr = m.normattr;
  r->currmode = static_cast<std::uint8_t>(m.mode->number);
  r->screenheight = static_cast<std::uint8_t>(m.mode->rows);
  r->screenwidth = static_cast<std::uint8_t>(m.mode->cols);
  // The cursor is reported relative to the window's origin, 1-based.
  r->curx = static_cast<std::uint8_t>(detail::cursor_col(m, page) - m.win_left + 1);
  r->cury = static_cast<std::uint8_t>(detail::cursor_row(m, page) - m.win_top + 1);
}

void textmode(int newmode) {
  Machine& m = detail::live_machine();
  detail::log_call("textmode(%d)", newmode);
  // LASTMODE stands for the mode held in m.last_mode; a mode that is unknown or graphics is
  // ignored.
  if (newmode == LASTMODE) newmode = m.last_mode;
  const detail::VideoMode* mode = detail::find_mode(newmode);
  if (!mode || mode->graphics) return;
  detail::set_video_mode(m, newmode, true);
}

void window(int left, int top, int right, int bottom) {
  Machine& m = detail::live_machine();
  detail::log_call("window(%d,%d,%d,%d)", left, top, right, bottom);
  if (!on_screen(m, left, top, right, bottom)) return;
  // Stored 0-based; the cursor then moves to the window's top-left cell.
  m.win_left = left - 1;
  m.win_top = top - 1;
  m.win_right = right - 1;
  m.win_bottom = bottom - 1;
  move_to_window_origin(m);
}

void textattr(int newattr) {
  Machine& m = detail::live_machine();
  detail::log_call("textattr(%d)", newattr);
  // Values outside a byte are ignored, not truncated.
  if (newattr < 0 || newattr > 255) return;
  m.attribute = static_cast<std::uint8_t>(newattr);
}

void textcolor(int newcolor) {
  Machine& m = detail::live_machine();
  detail::log_call("textcolor(%d)", newcolor);
  // Keeps the background bits (70h) and takes the foreground and blink bits (8Fh) from the colour:
  // textcolor(8Eh) on attribute 17h gives 10h | 8Eh = 9Eh.
  m.attribute = static_cast<std::uint8_t>((m.attribute & 0x70) | (newcolor & 0x8F));
}

void textbackground(int newcolor) {
  Machine& m = detail::live_machine();
  detail::log_call("textbackground(%d)", newcolor);
  // Keeps the foreground and blink bits (8Fh) and puts the colour's low three bits in bits 4 to 6,
  // so textbackground(9) sets background 1.
  m.attribute = static_cast<std::uint8_t>((m.attribute & 0x8F) | ((newcolor & 0x07) << 4));
}

void gotoxy(int x, int y) {
  Machine& m = detail::live_machine();
  detail::log_call("gotoxy(%d,%d)", x, y);
  // x and y are 1-based and relative to the window; a position outside the window leaves the
  // cursor where it is.
  int col = m.win_left + x - 1;
  int row = m.win_top + y - 1;
  if (x < 1 || y < 1 || col > m.win_right || row > m.win_bottom) return;
  detail::set_cursor(m, detail::active_page(m), col, row);
}

int wherex() {
  Machine& m = detail::live_machine();
  return detail::cursor_col(m, detail::active_page(m)) - m.win_left + 1;
}

int wherey() {
  Machine& m = detail::live_machine();
  return detail::cursor_row(m, detail::active_page(m)) - m.win_top + 1;
}

int putch(int c) {
  Machine& m = detail::live_machine();
  detail::log_call("putch(%d)", c);
  console_char(m, static_cast<std::uint8_t>(c));
  // The character comes back as an unsigned byte, so putch(-1) returns 255.
  return static_cast<std::uint8_t>(c);
}

int cputs(const char* s) {
  Machine& m = detail::live_machine();
  detail::log_call("cputs");
  if (!s) return 0;
  // The return is the last character written, or 0 for an empty string.
  std::uint8_t last = 0;
  for (; *s; ++s) {
    last = static_cast<std::uint8_t>(*s);
    console_char(m, last);
  }
  return last;
}

int cprintf(const char* format, ...) {
  Machine& m = detail::live_machine();
  detail::log_call("cprintf");
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  // The text is formatted once, then each character goes through console_char as putch's does, so
  // control characters act the same.
  detail::FormattedText formatted(format, args);
  va_end(args);
  for (std::size_t i = 0; i < formatted.size(); ++i)
    console_char(m, static_cast<std::uint8_t>(formatted.text()[i]));
  return formatted.length();
}

void clrscr() {
  Machine& m = detail::live_machine();
  detail::log_call("clrscr");
  // A scroll of 0 lines clears the window with the current attribute.
  detail::scroll_rect(m, m.win_left, m.win_top, m.win_right, m.win_bottom, 0, m.attribute);
  move_to_window_origin(m);
}

void clreol() {
  Machine& m = detail::live_machine();
  detail::log_call("clreol");
  const int page = detail::active_page(m);
  int row = detail::cursor_row(m, page);
  int col = detail::cursor_col(m, page);
  // A cursor outside the window's rows or past its right edge clears nothing; a cursor left of the
  // window clears from the window's left edge.
  if (row < m.win_top || row > m.win_bottom || col > m.win_right) return;
  detail::scroll_rect(m, std::max(col, m.win_left), row, m.win_right, row, 0, m.attribute);
}

int gettext(int left, int top, int right, int bottom, void* destin) {
  Machine& m = detail::live_machine();
  detail::log_call("gettext(%d,%d,%d,%d)", left, top, right, bottom);
  if (!destin || !on_screen(m, left, top, right, bottom)) return 0;
  const int cols = m.mode->cols;
  const std::uint8_t* cells = detail::page_cells(std::as_const(m), detail::active_page(m));
  auto* out = static_cast<std::uint8_t*>(destin);
  // Each row is its character and attribute bytes packed with no padding: 10 columns make 20
  // bytes, so destin needs (right-left+1)*(bottom-top+1)*2 bytes.
  const std::size_t row_bytes = static_cast<std::size_t>(right - left + 1) * 2;
  for (int row = top - 1; row < bottom; ++row, out += row_bytes)
    std::copy_n(cells + (row * cols + left - 1) * 2, row_bytes, out);
  return 1;
}

int puttext(int left, int top, int right, int bottom, const void* source) {
  Machine& m = detail::live_machine();
  detail::log_call("puttext(%d,%d,%d,%d)", left, top, right, bottom);
  if (!source || !on_screen(m, left, top, right, bottom)) return 0;
  const int cols = m.mode->cols;
  std::uint8_t* cells = detail::page_cells(m, detail::active_page(m));
  auto* in = static_cast<const std::uint8_t*>(source);
  const std::size_t row_bytes = static_cast<std::size_t>(right - left + 1) * 2;
  for (int row = top - 1; row < bottom; ++row, in += row_bytes)
    std::copy_n(in, row_bytes, cells + (row * cols + left - 1) * 2);
  return 1;
}

}  // namespace qorn::pc
