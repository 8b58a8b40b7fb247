// The test API of the in-memory screen and keyboard.
#include <qorn/pc/headless.h>

#include "pc/backend/headless_backend.h"
#include "pc/base/key_table.h"
#include "pc/machine/active_page_dump.h"
#include "pc/machine/call_log.h"
#include "pc/machine/machine.h"

namespace qorn::pc::headless {
namespace {

using detail::HeadlessBackend;

// The machine's back end when it is an in-memory one, or nullptr.
HeadlessBackend* current_backend() {
  // This also gives nullptr when there is no back end at all.
  return dynamic_cast<HeadlessBackend*>(detail::machine().backend.get());
}

// The first test call that needs the in-memory screen installs it, replacing whatever back end the
// machine had.
HeadlessBackend& backend() {
  HeadlessBackend* current = current_backend();
  if (!current) {
    install();
    current = current_backend();
  }
  return *current;
}

// A cell of the active page (0-based), or nullptr off the screen.
const std::uint8_t* cell_at(int col, int row) {
  const detail::Machine& m = detail::machine();
  if (col < 0 || row < 0 || col >= m.mode->cols || row >= m.mode->rows) return nullptr;
  // Each cell is two bytes, the character then its attribute: col 3 of row 1 in 80 columns starts
  // at (80 + 3) * 2 = 166.
  return detail::page_cells(m, detail::active_page(m)) + (row * m.mode->cols + col) * 2;
}

}  // namespace

// Through attach_backend this closes a live display, turns on virtual time and resets the PC, then
// goes live without taking fd 1 or fd 2.
void install() {
  detail::attach_backend(std::make_unique<HeadlessBackend>(), true);
}

void push_key(std::uint16_t bios_word) {
  HeadlessBackend::Item item;
  item.word = bios_word;
  // Items are queued at the end, so keys are handed out in the order they were pushed.
  backend().queue.push_back(item);
}

void push_keys(std::initializer_list<std::uint16_t> bios_words) {
  for (std::uint16_t word : bios_words) push_key(word);
}

void push_text(const char* text) {
  if (!text) return;
  for (; *text; ++text) {
    // Bytes beyond ASCII are code-page-437 characters, typed as the PC types them on the
    // numeric pad: the character alone.
    const auto byte = static_cast<std::uint8_t>(*text);
    // ASCII goes through the terminal's key table, and other bytes get scan code 0.
    push_key(byte < 0x80 ? detail::terminal_byte_word(byte) : detail::bios_word(0, byte));
  }
}

void push_idle(int polls) {
  HeadlessBackend::Item item;
  item.kind = HeadlessBackend::Item::Kind::idle;
  // Each idle item is one poll that finds nothing; a count of zero or less pushes none.
  for (int i = 0; i < polls; ++i) backend().queue.push_back(item);
}

void push_mouse(int col, int row, std::uint8_t buttons) {
  HeadlessBackend::Item item;
  item.kind = HeadlessBackend::Item::Kind::mouse;
  item.mouse.col = col;
  item.mouse.row = row;
  item.mouse.buttons = buttons;
  backend().queue.push_back(item);
  // Queuing a mouse report also makes the driver present.
  backend().mouse_present = true;
}

void set_mouse_present(bool present) {
  backend().mouse_present = present;
}

std::size_t pending_input() {
  return backend().queue.size();
}

std::uint8_t char_at(int col, int row) {
  const std::uint8_t* cell = cell_at(col, row);
  // Outside the screen this returns 0, the same as a NUL cell.
  return cell ? cell[0] : 0;
}

std::uint8_t attr_at(int col, int row) {
  const std::uint8_t* cell = cell_at(col, row);
  return cell ? cell[1] : 0;
}

std::string row_bytes(int row) {
  detail::Machine& m = detail::machine();
  std::string bytes;
  // A row outside the screen gives as many zero bytes as there are columns.
  for (int col = 0; col < m.mode->cols; ++col) bytes += static_cast<char>(char_at(col, row));
  return bytes;
}

std::string screen_text() {
  return detail::screen_as_text(detail::machine());
}
std::string screen_ansi() {
  return detail::screen_as_ansi(detail::machine());
}

Cursor cursor() {
  detail::Machine& m = detail::machine();
  const int page = detail::active_page(m);
  Cursor c;
  c.col = detail::cursor_col(m, page);
  c.row = detail::cursor_row(m, page);
  c.shape = detail::cursor_shape(m);
  // Bit 0x2000 of the shape hides the cursor, and a cursor outside the screen counts as hidden
  // too.
  c.visible = !(c.shape & 0x2000) && c.col < m.mode->cols && c.row < m.mode->rows;
  return c;
}

int presents() {
  return backend().presents;
}
int bells() {
  return backend().bells;
}

void set_owns_stdout(bool owns) {
  backend().owns = owns;
  detail::Machine& m = detail::machine();
  // Standard output follows the change at once.
  if (m.live) detail::refresh_stdout_route();
}

void set_starve_limit(long polls) {
  backend().starve_limit = polls;
}

void set_call_log(bool on) {
  (void)backend();
  detail::call_log_state().on = on;
}

std::vector<std::string> call_log() {
  const auto& lines = detail::call_log_state().lines;
  return {lines.begin(), lines.end()};
}

void clear_call_log() {
  // Only the lines are cleared; the on or off switch stays as it was.
  detail::call_log_state().lines.clear();
}

}  // namespace qorn::pc::headless
