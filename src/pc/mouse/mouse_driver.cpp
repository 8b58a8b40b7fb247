// The mouse driver's state and its interrupt 33h functions.
#include "pc/mouse/mouse_driver.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

// The arrow the driver starts with: hot spot (-1,-1), as the library's standard cursor.
constexpr std::uint16_t kArrow[32] = {
    0x3FFF, 0x1FFF, 0x0FFF, 0x07FF, 0x03FF, 0x01FF, 0x00FF, 0x007F, 0x003F, 0x001F, 0x01FF,
    0x10FF, 0x30FF, 0xF87F, 0xF87F, 0xFC3F, 0x0000, 0x4000, 0x6000, 0x7000, 0x7800, 0x7C00,
    0x7E00, 0x7F00, 0x7F80, 0x78C0, 0x7C00, 0x4600, 0x0600, 0x0300, 0x0300, 0x0180};

// Every function here reaches the single driver instance through this accessor.
MouseDriver& driver() {
  return mouse_driver();
}

// Driver pixels per cell of the current mode: 16 across in the 40-column modes, else 8.
int cell_width(const Machine& m) {
  // The screen is 640 driver pixels across, so 640/40 = 16 and 640/80 = 8. The guard avoids
  // dividing by a zero column count, and the max keeps the width at least 1.
  return m.mode->cols > 0 ? std::max(1, 640 / m.mode->cols) : 8;
}

// Each row is 8 driver pixels, so 25 rows give 200.
int screen_height(const Machine& m) {
  return m.mode->rows * 8;
}

// The mouse cursor is drawn over the picture, so any change to the cursor must mark the screen for
// present().
void touch() {
  machine().screen_touched = true;
}

// std::clamp needs min <= max, which set_range and reset_driver both keep.
void clamp_position() {
  driver().x = std::clamp(driver().x, driver().min_x, driver().max_x);
  driver().y = std::clamp(driver().y, driver().min_y, driver().max_y);
  touch();
}

// The position as the functions report it: whole cells in the text modes.
int reported_x() {
  const Machine& m = machine();
  if (m.mode->graphics) return driver().x;
  int w = cell_width(m);
  // Rounds toward minus infinity to a multiple of the cell width. With w = 8, x = 13 reports 8 and
  // x = -3 reports -8. Mode 6 reports exact pixels.
  return driver().x >= 0 ? driver().x / w * w : -((-driver().x + w - 1) / w * w);
}
int reported_y() {
  const Machine& m = machine();
  if (m.mode->graphics) return driver().y;
  // Rounds the same way with a cell height of 8.
  return driver().y >= 0 ? driver().y / 8 * 8 : -((-driver().y + 7) / 8 * 8);
}

// Uses 16-bit two's complement: -1 becomes FFFFh, and signed_word turns FFFFh back into -1.
std::uint16_t word(int value) {
  return static_cast<std::uint16_t>(value);
}
int signed_word(std::uint16_t value) {
  return static_cast<std::int16_t>(value);
}

// A terminal that cannot report a mouse is not even opened for the question.
bool display_has_mouse() {
  Machine& m = machine();
  // The checks run only before the back end exists. QORN_HEADLESS=1 skips them. Otherwise, a
  // terminal that reports no mouse, or a /dev/tty that cannot be opened, answers no without
  // starting the machine.
  if (!m.live && !m.backend) {
    const char* headless = std::getenv("QORN_HEADLESS");
    bool runner = headless && std::strcmp(headless, "1") == 0;
    if (!runner) {
      if (!terminal_reports_mouse()) return false;
      int tty = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
      if (tty < 0) return false;
      ::close(tty);
    }
  }
  // live_machine opens the back end on first use, so asking this question may start the display.
  return live_machine().backend->has_mouse();
}

// The state a reset gives, for the current video mode; the speeds stay.
void reset_driver() {
  // The y range and centre follow the current mode's rows, while the x range is 0-639 in every
  // mode. double_speed is reset, but the three speeds are not.
  const Machine& m = machine();
  MouseDriver& d = driver();
  d.hide = -1;
  d.min_x = 0;
  d.max_x = 639;
  d.min_y = 0;
  d.max_y = screen_height(m) - 1;
  d.x = 320;
  d.y = screen_height(m) / 2;
  for (int b = 0; b < MouseDriver::kButtons; ++b)
    d.presses[b] = d.releases[b] = MouseButtonRecord{};
  d.mickey_x = d.mickey_y = 0;
  d.mickey_rest_x = d.mickey_rest_y = 0;
  d.ratio_x = 8;
  d.ratio_y = 16;
  d.double_speed = 64;
  d.hardware = false;
  d.screen_mask = 0x77FF;
  d.cursor_mask = 0x7700;
  d.first_line = 6;
  d.last_line = 7;
  d.hot_x = -1;
  d.hot_y = -1;
  std::copy(std::begin(kArrow), std::end(kArrow), d.graphic);
  touch();
}

// The program has ended: its mouse cursor does not stay in the last picture, which the
// machine presents once more as it gives the display back (an exit handler of its own,
// registered before this one, so run after it).
void leave_at_exit() {
  // With installed cleared, the final picture has no mouse cursor and any later interrupt call
  // does nothing.
  driver().installed = false;
  touch();
}

// Functions 00h and 21h.
bool reset_and_status(REGS& regs, bool hardware_too) {
  // Without a mouse the driver is uninstalled, so every function but 00h and 21h then does
  // nothing.
  if (!display_has_mouse()) {
    driver().installed = false;
    return false;
  }
  static bool exit_handler = false;
  // The flag is set only when atexit succeeds, so a failed registration is tried again at the next
  // reset.
  if (!exit_handler) exit_handler = std::atexit(leave_at_exit) == 0;
  driver().installed = true;
  reset_driver();
  // Only function 00h switches the terminal's mouse reporting on.
  if (hardware_too) machine().backend->set_mouse_reporting(true);
  regs.x.ax = 0xFFFF;
  regs.x.bx = 2;
  return true;
}

void button_data(REGS& regs, MouseButtonRecord* records) {
  // BX is read before AX and BX are overwritten.
  int button = regs.x.bx;
  regs.x.ax = driver().buttons;
  if (button < 0 || button >= MouseDriver::kButtons) {
    regs.x.bx = 0;
    regs.x.cx = word(reported_x());
    regs.x.dx = word(reported_y());
    return;
  }
  // Reading resets the count but keeps the position of the last press or release.
  MouseButtonRecord& record = records[button];
  regs.x.bx = record.count;
  regs.x.cx = word(record.x);
  regs.x.dx = word(record.y);
  record.count = 0;
}

void set_range(int& low, int& high, std::uint16_t cx, std::uint16_t dx) {
  // Example: CX = FFF6h and DX = 100 give a range of -10 to 100, and the pair in the other order
  // gives the same range.
  int a = signed_word(cx), b = signed_word(dx);
  low = std::min(a, b);
  high = std::max(a, b);
  clamp_position();
}

void graphics_cursor(const REGS& regs) {
  // Reads 64 bytes from ES:DX: 16 screen-mask words, then 16 cursor-mask words. Without an ES base
  // nothing changes, the hot spot included.
  if (!driver().es) return;
  const auto* base = static_cast<const std::uint8_t*>(driver().es) + regs.x.dx;
  std::memcpy(driver().graphic, base, sizeof driver().graphic);
  driver().hot_x = signed_word(regs.x.bx);
  driver().hot_y = signed_word(regs.x.cx);
  touch();
}

void text_cursor(const REGS& regs) {
  // The scan lines keep their low 5 bits. Any BX other than 0 or 1 changes nothing and does not
  // touch the screen.
  if (regs.x.bx == 0) {
    driver().hardware = false;
    driver().screen_mask = regs.x.cx;
    driver().cursor_mask = regs.x.dx;
  } else if (regs.x.bx == 1) {
    driver().hardware = true;
    driver().first_line = regs.x.cx & 0x1F;
    driver().last_line = regs.x.dx & 0x1F;
  } else {
    return;
  }
  touch();
}

void set_ratio(const REGS& regs) {
  // Each ratio is checked alone, so one bad value does not block the other.
  if (signed_word(regs.x.cx) > 0) driver().ratio_x = signed_word(regs.x.cx);
  if (signed_word(regs.x.dx) > 0) driver().ratio_y = signed_word(regs.x.dx);
}

void set_sensitivity(const REGS& regs) {
  // Each value is checked alone; a value above 100 leaves its setting as it was.
  if (regs.x.bx <= 100) driver().speed_x = regs.x.bx;
  if (regs.x.cx <= 100) driver().speed_y = regs.x.cx;
  if (regs.x.dx <= 100) driver().speed_threshold = regs.x.dx;
}

// Motion of `pixels` driver pixels at `ratio` mickeys per 8 pixels, the eighths kept.
std::int16_t add_mickeys(std::int16_t counter, int& rest, int pixels, int ratio) {
  // Works in eighths of a mickey. With ratio 3 and one pixel per report, the eighths go 3, 6, 9:
  // no whole mickey, no whole mickey, then one mickey with a rest of 1.
  long eighths = static_cast<long>(pixels) * ratio + rest;
  long whole = eighths / 8;
  rest = static_cast<int>(eighths - whole * 8);
  // The counter wraps in 16 bits, as the register read by 0Bh does.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(counter + whole));
}

void count_buttons(std::uint8_t now) {
  // Only changes of state count, so a button held across reports adds nothing. The count stops at
  // FFFFh. The position stored is the reported one (whole cells in text modes), taken after this
  // report's move.
  for (int b = 0; b < MouseDriver::kButtons; ++b) {
    std::uint8_t bit = static_cast<std::uint8_t>(1 << b);
    bool was = driver().buttons & bit;
    bool is = now & bit;
    if (was == is) continue;
    MouseButtonRecord& record = is ? driver().presses[b] : driver().releases[b];
    if (record.count < 0xFFFF) ++record.count;
    record.x = reported_x();
    record.y = reported_y();
  }
  driver().buttons = now;
}

}  // namespace

void mouse_driver_release_buttons() {
  // Does nothing when no driver is installed. Otherwise each button held down gets one release,
  // and buttons becomes 0.
  if (driver().installed) count_buttons(0);
}

void mouse_driver_set_es(const void* base) {
  // The base stays in place for every later 09h call until it is replaced.
  driver().es = base;
}

void mouse_driver_interrupt(REGS& regs) {
  // The whole of AX is the function number.
  const int function = regs.x.ax;
  if (function == 0x00) {
    // On failure, 00h returns AX=BX=0, while 21h leaves the registers as they came.
    if (!reset_and_status(regs, true)) regs.x.ax = regs.x.bx = 0;
    return;
  }
  if (function == 0x21) {
    reset_and_status(regs, false);
    return;
  }
  // From here on, functions run only while a driver is installed.
  if (!driver().installed) return;
  switch (function) {
    case 0x01:
      // Show stops at 0, so extra shows need no matching hides.
      if (driver().hide < 0) ++driver().hide;
      touch();
      break;
    case 0x02:
      if (driver().hide > -32768) --driver().hide;
      touch();
      break;
    case 0x03:
      // The reports were taken before the call (service_calls.cpp): this reads the state.
      regs.x.bx = driver().buttons;
      regs.x.cx = word(reported_x());
      regs.x.dx = word(reported_y());
      break;
    case 0x04:
      // The new position holds until the terminal's pointer moves, because reports that do not
      // move the pointer leave x and y alone.
      driver().x = signed_word(regs.x.cx);
      driver().y = signed_word(regs.x.dx);
      clamp_position();
      break;
    case 0x05:
      button_data(regs, driver().presses);
      break;
    case 0x06:
      button_data(regs, driver().releases);
      break;
    case 0x07:
      set_range(driver().min_x, driver().max_x, regs.x.cx, regs.x.dx);
      break;
    case 0x08:
      set_range(driver().min_y, driver().max_y, regs.x.cx, regs.x.dx);
      break;
    case 0x09:
      graphics_cursor(regs);
      break;
    case 0x0A:
      text_cursor(regs);
      break;
    case 0x0B:
      // Reading the counters also resets them to 0.
      regs.x.cx = word(driver().mickey_x);
      regs.x.dx = word(driver().mickey_y);
      driver().mickey_x = driver().mickey_y = 0;
      break;
    case 0x0F:
      set_ratio(regs);
      break;
    case 0x13:
      // DX is stored as given, with no range check.
      driver().double_speed = regs.x.dx;
      break;
    case 0x1A:
      set_sensitivity(regs);
      break;
    case 0x1B:
      regs.x.bx = word(driver().speed_x);
      regs.x.cx = word(driver().speed_y);
      regs.x.dx = word(driver().speed_threshold);
      break;
    default:
      break;
  }
}

void mouse_driver_report(const MouseReport& report) {
  if (!driver().installed) return;
  const Machine& m = machine();
  const int w = cell_width(m);
  // Where the pointer is in driver pixels, kept on the screen whatever the terminal says.
  int px = std::clamp(report.col, 0, m.mode->cols - 1) * w + std::clamp(report.sub_x, 0, 7) * w / 8;
  int py = std::clamp(report.row, 0, m.mode->rows - 1) * 8 + std::clamp(report.sub_y, 0, 7);
  // The first report counts no mickeys, because there is no earlier pointer to measure from.
  if (driver().have_pointer && (px != driver().pointer_x || py != driver().pointer_y)) {
    driver().mickey_x = add_mickeys(driver().mickey_x, driver().mickey_rest_x,
                                    px - driver().pointer_x, driver().ratio_x);
    driver().mickey_y = add_mickeys(driver().mickey_y, driver().mickey_rest_y,
                                    py - driver().pointer_y, driver().ratio_y);
  }
  // The first report always moves the cursor to the pointer, and later reports do so only when the
  // pointer changed, which keeps a position set by 04h.
  bool moved = !driver().have_pointer || px != driver().pointer_x || py != driver().pointer_y;
  driver().have_pointer = true;
  driver().pointer_x = px;
  driver().pointer_y = py;
  if (moved) {
    driver().x = px;
    driver().y = py;
    clamp_position();
  }
  // Buttons are counted after the move, so a press records where it happened.
  count_buttons(report.buttons);
}

MouseCursorView mouse_cursor_view() {
  MouseCursorView view;
  // The position is the raw driver position, not rounded to cells as the functions report it.
  view.visible = driver().installed && driver().hide == 0;
  view.x = driver().x;
  view.y = driver().y;
  view.hardware = driver().hardware;
  view.screen_mask = driver().screen_mask;
  view.cursor_mask = driver().cursor_mask;
  view.first_line = driver().first_line;
  view.last_line = driver().last_line;
  view.hot_x = driver().hot_x;
  view.hot_y = driver().hot_y;
  std::copy(std::begin(driver().graphic), std::end(driver().graphic), view.graphic);
  return view;
}

bool MouseDriver::take(const InputEvent& event) {
  // Every event is handed on as a mouse report, which is ignored while no driver is installed, and
  // the event is always counted as taken.
  mouse_driver_report(event.mouse);
  return true;
}

void MouseDriver::draw_over(ScreenImage& image, std::vector<std::uint8_t>& scratch) {
  MouseCursorView view = mouse_cursor_view();
  // A hidden cursor leaves the picture unchanged. Mode 6 uses the graphics masks, and every other
  // mode uses a text cursor.
  if (!view.visible) return;
  if (machine().mode->graphics)
    draw_graphics_mouse_cursor(view, image, scratch);
  else
    draw_text_mouse_cursor(view, image, scratch);
}

}  // namespace qorn::pc::detail
