// The machine of the emulated PC: BIOS data area, video memory, the console library's
// window and attribute, the back end that shows the screen and delivers input (with the
// terminal session inside it) and the picture last presented; its lazy start and the one
// way out that gives it all back. Only src/pc/ sees this.
#pragma once

#include <qorn/pc/bios.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

struct VideoMode {
  int number;
  int cols;
  int rows;
  int pages;
  std::uint16_t page_size;  // bytes of one text page
  bool graphics;            // mode 6: pixels in video memory, the text kept beside them
  bool monochrome;          // mode 7
};

// The modes the machine has; nullptr for any other number.
const VideoMode* find_mode(int number);

// The picture the back end was last given: the one copy of the presented screen. It
// serves to send an unchanged picture no second time, and the back end reads it (it
// keeps a view, no copy) to draw again after a resize or a resume and to build the
// last screen left on the terminal. The terminal writer keeps what the terminal shows
// now, to send only changes; the terminal session keeps the last screen's text ready
// for a signal's way out. Those are the three, one a use.
struct PresentedImage {
  bool valid = false;
  std::vector<std::uint8_t> cells;
  ScreenImage image;  // its cells point into `cells`
};

struct Machine {
  std::array<std::uint8_t, 256> bda{};                    // 0040:0000-0040:00FF
  std::array<std::uint8_t, 0x8000> colour_ram{};          // B800:0000, text pages or mode 6 pixels
  std::array<std::uint8_t, 0x1000> mono_ram{};            // B000:0000
  std::array<std::uint8_t, 80 * 25 * 2> graphics_text{};  // what the BIOS wrote as text in mode 6
  const VideoMode* mode = nullptr;
  int last_mode = 3;  // for textmode(LASTMODE)

  // The console library's text window (0-based, inclusive) and attributes.
  int win_left = 0, win_top = 0, win_right = 79, win_bottom = 24;
  std::uint8_t attribute = 0x07;
  std::uint8_t normattr = 0x07;

  std::unique_ptr<Backend> backend;
  PresentedImage presented;
  // Set by everything that may change the picture (video memory, the video BIOS state);
  // while it is clear, present() has nothing to compare.
  bool screen_touched = true;
  bool live = false;          // the back end is open
  bool virtual_time = false;  // headless: delay() does not sleep
};

// The one way out: the last picture presented, the back end closed (the terminal given
// back with the last screen left on it), the held standard output written, stdio flushed
// and a failed write reported (status 1). Registered with atexit() when the PC is first used,
// before main, so that it runs after every exit handler the program registers; does nothing
// a second time.
void shut_down();

// The machine's state, started or not (held by the PC's owner, pc.cpp).
Machine& machine();
// The PC's one reset (pc.cpp): the machine, its devices and the DOS state in their power-on
// state, keeping the back end.
void reset_pc();
// The machine with its back end open: the first call takes the display (lazy start).
Machine& live_machine();

// Puts the machine in its power-on state (mode 3, blank screen), keeping the back end.
void reset_state(Machine& m);
// Replaces the back end (tests and the headless runner) and resets the whole PC (reset_pc);
// the machine is live at once.
void attach_backend(std::unique_ptr<Backend> backend, bool virtual_time);

// Chooses standard output's route (see stdout_route.h) from the machine's state: onto
// the screen while it is live and the back end owns fd 1, held while the live back end is
// a terminal, direct otherwise.
void refresh_stdout_route();
// Brings the back end's picture up to date, the input devices drawing over it (no-op before
// the start).
void present();

// --- Video memory ---
int active_page(const Machine& m);  // the page byte, or 0 when the mode has no such page
// rows*cols character, attribute pairs. Writers take the mutable form, which marks the
// screen touched; readers take the const one.
const std::uint8_t* page_cells(const Machine& m, int page);
std::uint8_t* page_cells(Machine& m, int page);
int cursor_col(const Machine& m, int page);
int cursor_row(const Machine& m, int page);
void set_cursor(Machine& m, int page, int col, int row);  // stored as bytes, as the BIOS does
std::uint16_t cursor_shape(const Machine& m);
void put_bda_word(Machine& m, int offset, std::uint16_t value);  // little-endian, as the PC
void set_video_mode(Machine& m, int number, bool clear);         // unknown numbers ignored
// Scrolls a rectangle (0-based, inclusive, clipped to the screen) of the active page up
// (lines > 0) or down (lines < 0); 0 or more than its height blanks it.
void scroll_rect(Machine& m, int left, int top, int right, int bottom, int lines,
                 std::uint8_t fill_attribute);
// One character through the BIOS teletype: bell, backspace, line feed, carriage return,
// wrapping and scrolling over the whole screen of the active page.
void teletype(Machine& m, std::uint8_t c);

// --- Video BIOS ---
void video_interrupt(Machine& m, REGS& regs);

}  // namespace qorn::pc::detail
