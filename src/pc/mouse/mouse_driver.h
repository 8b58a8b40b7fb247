// The emulated mouse driver behind interrupt 33h, fed by the back end's mouse reports.
//
// Functions served (AX in; registers not named come back unchanged):
//   00h reset and status: AX=FFFFh, BX=2 when a mouse is present (the back end can report
//       one), else AX=0, BX=0. Hides the cursor (hide counter -1), sets the ranges to the
//       whole screen of the current mode (x 0-639, y 0-199 at 25 rows), the position to its
//       centre (320,100), the mickey ratio to 8 horizontal and 16 vertical, the double-speed
//       threshold to 64, clears the press, release and motion counters, selects the software
//       text cursor with screen mask 77FFh and cursor mask 7700h and the arrow as graphics
//       cursor with hot spot (-1,-1). Switches the terminal's mouse reporting on.
//   01h show: the hide counter up by one, at most 0. 02h hide: down by one (stops at -32768).
//       The cursor is drawn only while the counter is 0.
//   03h BX buttons down (bit 0 left, 1 right, 2 middle), CX, DX position.
//   04h CX, DX new position (clamped into the ranges), until the pointer next moves.
//   05h/06h BX button 0-2: AX buttons down, BX presses (releases) since the last such call
//       for that button, reset by this read, CX, DX position at the last one. Any other
//       button number gives BX=0 and the current position.
//   07h/08h CX min, DX max (signed): swapped when min > max; the position is clamped in.
//       Any values are taken, even ranges off the screen (the cursor is then not drawn).
//   09h BX, CX hot spot (signed), ES:DX the 16 screen-mask words and 16 cursor-mask words
//       (through int86x); a null ES base leaves the graphics cursor as it was.
//   0Ah BX=0 software text cursor, CX screen mask, DX cursor mask (cell word, attribute high,
//       becomes (cell AND screen) XOR cursor); BX=1 hardware cursor, CX, DX first and last
//       scan lines (drawn as the terminal's cursor at the mouse's cell). Other BX ignored.
//   0Bh CX, DX mickeys moved since the last call (signed, 16-bit), reset by the read.
//   0Fh CX, DX mickeys per 8 pixels, 1-32767; a 0 or a negative value is ignored (each alone).
//   13h DX double-speed threshold. 1Ah BX, CX, DX set speeds and threshold (0-100 each,
//       others ignored). 1Bh BX, CX, DX the speeds and threshold: 50, 50, 50 at start, kept by
//       every reset.
//   21h software reset: as 00h without the terminal's part; AX=FFFFh, BX=2 when a mouse is
//       present, AX stays 0021h when not.
// Without a mouse every function but 00h and 21h leaves the registers as they came.
//
// Position: the driver follows the terminal's pointer, 8 driver pixels to a cell
// horizontally (16 in the 40-column modes) and vertically; where the terminal reports
// pixels, the part of the cell too. Reports outside the screen are clamped to its edge,
// then into the ranges. Text modes report positions in whole cells (multiples of 8).
// Mickeys are the pointer's motion in driver pixels times the ratio over 8, the remainder
// kept for the next motion.
#pragma once

#include <qorn/pc/bios.h>

#include <cstdint>
#include <vector>

#include "pc/backend/backend.h"
#include "pc/machine/input_device.h"

namespace qorn::pc::detail {

struct MouseButtonRecord {
  std::uint16_t count = 0;
  int x = 0;
  int y = 0;
};

// The driver's state: its power-on state as constructed. As an input device it takes the
// mouse reports and draws the mouse cursor over the presented picture.
class MouseDriver : public InputDevice {
 public:
  static constexpr int kButtons = 3;

  bool take(const InputEvent& event) override;
  void draw_over(ScreenImage& image, std::vector<std::uint8_t>& scratch) override;

  bool installed = false;
  int hide = -1;
  int x = 320, y = 100;  // driver pixels
  int min_x = 0, max_x = 639, min_y = 0, max_y = 199;
  std::uint8_t buttons = 0;
  MouseButtonRecord presses[kButtons];
  MouseButtonRecord releases[kButtons];
  std::int16_t mickey_x = 0, mickey_y = 0;
  int mickey_rest_x = 0, mickey_rest_y = 0;  // eighths of a mickey not yet counted
  int ratio_x = 8, ratio_y = 16;
  int double_speed = 64;
  int speed_x = 50, speed_y = 50, speed_threshold = 50;  // kept by the resets
  bool hardware = false;
  std::uint16_t screen_mask = 0x77FF, cursor_mask = 0x7700;
  int first_line = 6, last_line = 7;
  int hot_x = -1, hot_y = -1;
  std::uint16_t graphic[32] = {};
  // The terminal's pointer in driver pixels, once a report has said where it is.
  bool have_pointer = false;
  int pointer_x = 0, pointer_y = 0;
  const void* es = nullptr;
};

// The PC's mouse driver (held by its owner, pc.cpp).
MouseDriver& mouse_driver();

// Serves interrupt 33h.
void mouse_driver_interrupt(REGS& regs);
// Takes one report from the back end (MouseDriver::take).
void mouse_driver_report(const MouseReport& report);
// Every button counts as let go (a release counted for each that was down), as after the
// terminal was lent to another program that saw the real release.
void mouse_driver_release_buttons();
// The memory ES points at for the next call (int86x); nullptr for none.
void mouse_driver_set_es(const void* base);

// What the overlay needs to draw the mouse cursor.
struct MouseCursorView {
  bool visible = false;  // a mouse is installed and the hide counter is 0
  int x = 0;             // driver pixels
  int y = 0;
  bool hardware = false;  // text modes: the hardware cursor instead of the software one
  std::uint16_t screen_mask = 0x77FF;
  std::uint16_t cursor_mask = 0x7700;
  int first_line = 6;
  int last_line = 7;
  int hot_x = -1;  // graphics cursor
  int hot_y = -1;
  std::uint16_t graphic[32] = {};  // screen mask rows, then cursor mask rows
};
MouseCursorView mouse_cursor_view();

// The text modes' cursors: the software one changes the cell under the mouse, the hardware
// one moves the terminal's cursor there.
void draw_text_mouse_cursor(const MouseCursorView& view, ScreenImage& image,
                            std::vector<std::uint8_t>& scratch);
// The graphics cursor of mode 6, drawn from its masks in half-cell blocks.
void draw_graphics_mouse_cursor(const MouseCursorView& view, ScreenImage& image,
                                std::vector<std::uint8_t>& scratch);

}  // namespace qorn::pc::detail
