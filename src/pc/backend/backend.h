// The one interface between the emulated PC and whatever shows its screen and
// delivers its input: the real terminal, or memory for tests.
#pragma once

#include <cstdint>
#include <memory>

namespace qorn::pc {

// What the back end shows: the active text page (character, attribute pairs in
// row order), the hardware cursor and the display kind.
struct ScreenImage {
  const std::uint8_t* cells = nullptr;  // rows * cols * 2 bytes: character, attribute
  int cols = 80;
  int rows = 25;
  int cursor_col = 0;  // 0-based
  int cursor_row = 0;
  bool cursor_visible = true;
  bool cursor_block = false;  // a shape taller than half the cell: the insert shape
  bool monochrome = false;    // mode 7
};

// A mouse report in character cells; the driver turns it into its pixel units.
struct MouseReport {
  int col = 0;  // 0-based cell
  int row = 0;
  std::uint8_t buttons = 0;  // bit 0 left, bit 1 right, bit 2 middle: those down now
  // Where the terminal reports pixels: the point within the cell, in eighths (0-7).
  int sub_x = 0;
  int sub_y = 0;
};

// One input event: a BIOS keyboard word (scan code high, character low) or a mouse report.
struct InputEvent {
  enum class Kind { key, mouse } kind = Kind::key;
  std::uint16_t bios_word = 0;
  // The key is one the enhanced keyboard added beside the keypad's (the grey editing and
  // cursor block, keypad Enter): the buffer keeps the word service 10h gives for it.
  bool enhanced = false;
  MouseReport mouse;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Takes the display; false (with the reason on standard error) when it cannot,
  // e.g. no terminal. Called once, lazily, when a program first needs the screen.
  virtual bool open() = 0;
  // Gives the display back exactly as it was found.
  virtual void close() = 0;

  // Lends the display to another program: gives the terminal back as close() does but
  // leaves nothing on the normal screen; resume() takes it again (mouse reporting as it was)
  // and the next present() draws the whole picture. A back end that owns no real display
  // needs to do nothing.
  virtual void suspend() {}
  virtual void resume() {}

  // Brings the picture up to date; only what changed since the last call need be sent.
  // The cells stay valid and unchanged until the next present() or close(), so a back end
  // keeps a view of them, not a copy.
  virtual void present(const ScreenImage& image) = 0;

  // Waits at most timeout_ms for input; true when an event can be taken.
  virtual bool wait_input(int timeout_ms) = 0;
  // Takes the next event, if any, without waiting.
  virtual bool next_event(InputEvent& event) = 0;

  // Mouse reporting is on only while a program uses the mouse driver.
  virtual void set_mouse_reporting(bool on) = 0;
  // Whether the display can report a mouse at all (the mouse driver's presence test).
  virtual bool has_mouse() const { return false; }

  virtual void bell() = 0;

  // True when the program's fd 1 is this display, so standard output belongs on the screen.
  virtual bool owns_stdout() const = 0;
  // True when standard output elsewhere (a pipe, a file) must wait until the display is
  // given back: the display is a terminal that the output's reader may write to as well.
  virtual bool holds_stdout() const { return false; }
};

}  // namespace qorn::pc

namespace qorn::pc {

// The real controlling terminal (/dev/tty), our own ANSI writer and input parser.
std::unique_ptr<Backend> make_terminal_backend();
// Whether the terminal named by TERM reports a mouse (xterm's mouse protocols); asked
// without opening it.
bool terminal_reports_mouse();

}  // namespace qorn::pc
