// The one emulated PC of the process and its single owner: BIOS data area, video
// memory, keyboard buffer, the console library's window and attribute, the back end that
// shows the screen and delivers input (with the terminal session inside it), the route
// of standard output and the mouse driver's hook, and the one way out that gives it all
// back. Only src/pc/ sees this.
#pragma once

#include <qorn/pc/bios.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "pc/backend/backend.h"
#include "pc/dos/stdout_route.h"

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

  std::deque<std::uint16_t> keys;  // BIOS keyboard buffer
  bool key_click = false;
  // How long a poll that finds no key waits (keyboard_bios.cpp): the polls in a row that
  // found nothing, when the last poll ended, whether the program waited itself since.
  int empty_polls = 0;
  std::chrono::steady_clock::time_point last_poll_end;
  bool program_waited = false;

  std::unique_ptr<Backend> backend;
  PresentedImage presented;
  // Set by everything that may change the picture (video memory, the video BIOS state);
  // while it is clear, present() has nothing to compare.
  bool screen_touched = true;
  bool live = false;          // the back end is open
  bool virtual_time = false;  // headless: delay() does not sleep

  bool log_calls = false;
  std::deque<std::string> call_log;
};

// The mouse driver plugs in here: it serves interrupt 33h and receives the mouse reports.
using MouseInterrupt = void (*)(REGS& regs);
using MouseSink = void (*)(const MouseReport& report);
struct MouseHook {
  MouseInterrupt interrupt = nullptr;
  MouseSink sink = nullptr;
};

// Everything of the emulated PC that must be given back at the end, in one object. Its
// one way out is shut_down(), run once at exit; a signal's way out (in the terminal
// session) gives the terminal back, then writes the held standard output.
struct Pc {
  Machine machine;
  StdoutRoute stdout_route;
  MouseHook mouse;
};

// The owner, created on first use (never destroyed: the way out runs at exit, after any
// destructor could).
Pc& pc();
// The one way out: the last picture presented, the back end closed (the terminal given
// back with the last screen left on it), the held standard output written, stdio flushed
// and a failed write reported (status 1). Registered with atexit() when pc() is first
// used; does nothing a second time.
void shut_down();

// The machine's state, started or not.
Machine& machine();
// The machine with its back end open: the first call takes the display (lazy start).
Machine& live_machine();

// Puts the machine in its power-on state (mode 3, blank screen, empty keyboard), keeping the
// back end.
void reset_state(Machine& m);
// Replaces the back end (tests and the headless runner); the machine is live at once.
void attach_backend(std::unique_ptr<Backend> backend, bool virtual_time);

// Chooses standard output's route (see stdout_route.h) from the machine's state: onto
// the screen while it is live and the back end owns fd 1, held while the live back end is
// a terminal, direct otherwise.
void refresh_stdout_route();
// Brings the back end's picture up to date (no-op before the start).
void present();
// Moves every waiting event from the back end into the keyboard buffer or to the mouse driver.
void pump_input();
// Waits up to timeout_ms for input, showing the picture first; true when something came in.
bool wait_for_input(int timeout_ms);

// Plugs the mouse driver into pc().mouse (nullptr for none).
void set_mouse_driver(MouseInterrupt interrupt, MouseSink sink);
MouseInterrupt mouse_interrupt();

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

// --- Keyboard ---
void accept_keystroke(Machine& m, std::uint16_t word);  // applies Ins and Caps Lock
void keyboard_interrupt(Machine& m, REGS& regs);
void video_interrupt(Machine& m, REGS& regs);

// --- Call log for tests ---
void log_call(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace qorn::pc::detail
