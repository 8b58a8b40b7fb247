// Turns the bytes a terminal sends into what the PC's keyboard BIOS and mouse driver would
// have seen: BIOS keyboard words (scan code high, character low) and mouse reports. The
// bytes are first cut into tokens (a character, a control sequence, a string, a report),
// then each token is turned into its key, its report, or nothing. A pure function of the
// bytes fed so far, with state only for sequences split across reads, for what the
// terminal said about itself, and for the mouse buttons held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "pc/backend/backend.h"
#include "pc/base/terminal_keys.h"

namespace qorn::pc::detail {

class InputParser {
 public:
  InputParser() = default;
  // The terminal's own key sequences and choices (terminfo), looked at before the built-in
  // xterm-family decoding.
  explicit InputParser(TerminalKeys keys) : keys_(std::move(keys)) {}

  // Takes bytes as read from the terminal. Complete keys and reports become events;
  // a sequence cut off at the end waits for the rest (or for flush()).
  void feed(const char* bytes, std::size_t count);

  // True while bytes are held back that more input could still complete: an Esc
  // that may begin a sequence, half a sequence, part of a UTF-8 character, a string.
  bool has_partial() const { return !pending_.empty() || swallowing_ != Swallow::none; }
  // What is held back is the start of something no key begins with (a mouse report, a
  // string, a sequence being thrown away), which may wait longer for its rest.
  bool partial_is_mouse_report() const;

  // No more bytes came in time: a lone Esc is the Esc key, ESC [ and ESC O are
  // Alt-[ and Alt-O, and anything else held back is dropped.
  void flush();

  // Takes the oldest event; false when there is none.
  bool next(InputEvent& event);
  bool has_event() const { return !events_.empty(); }

  // Sequences longer than this without an end are garbage, not a key: thrown away up to
  // their end.
  static constexpr std::size_t kMaxSequence = 64;
  // Strings (OSC, DCS, APC, SOS, PM) kept longer than this are thrown away to their end
  // without being kept.
  static constexpr std::size_t kMaxString = 1024;

  // Mouse reports in pixels (SGR-Pixels, mode 1016): once the terminal has been told to
  // send them, its cells' size in pixels; 0 (the start) for reports in cells. Pixel reports
  // become the cell and the eighths within it.
  void set_pixel_cells(int cell_width, int cell_height);
  // The terminal answered that it knows mode 1016 (a DECRPM reply, set or reset).
  bool pixel_reports_offered() const { return pixel_offered_; }
  // The terminal answered the question for its keyboard protocol flags (CSI ? flags u).
  bool keyboard_protocol_offered() const { return keyboard_protocol_offered_; }
  // The cursor shape the terminal reported (a DECSCUSR value, 0-6) whenever its answer came;
  // -1 when none came since the last call.
  int take_cursor_shape_reply();
  // Ctrl-C or Ctrl-Z came as a keyboard-protocol sequence (the terminal driver sees no
  // signal character then): SIGINT or SIGTSTP for the caller to raise, 0 when none came.
  // Taken in the order the keys came, so the caller asks after each feed.
  int take_signal();

  // One piece of input, cut off by the tokeniser (defined with it).
  struct Token;

 private:
  enum class Swallow { none, csi, string };

  Token tokenise(bool final) const;
  Token tokenise_escape(std::size_t at, bool final) const;
  Token tokenise_csi(std::size_t at) const;
  Token tokenise_ss3(std::size_t at) const;
  Token tokenise_string(std::size_t at) const;
  Token tokenise_utf8(bool final) const;
  bool known_sequence(std::size_t at, bool final, Token& token) const;

  void dispatch(const Token& token);
  void on_csi(const Token& token);
  void on_csi_reply(const Token& token);
  void on_csi_key(const Token& token);
  void on_ss3(const Token& token);
  void on_string(const Token& token);
  void on_byte(std::uint8_t byte, bool alt);
  void push_modified_char(int code, int mods);
  std::size_t swallow(bool final);

  void sgr_mouse(int code, int x, int y, bool release, bool x10 = false);
  // `enhanced`: the key is the enhanced keyboard's (see InputEvent), its word the keypad's.
  void push_key(std::uint16_t word, bool enhanced = false);
  void push_mouse(int x, int y, bool pixels);

  TerminalKeys keys_;
  std::string pending_;
  std::deque<InputEvent> events_;
  Swallow swallowing_ = Swallow::none;
  std::uint8_t buttons_ = 0;
  int cell_width_ = 0;  // pixels, while the reports are in pixels
  int cell_height_ = 0;
  bool pixel_offered_ = false;
  bool keyboard_protocol_offered_ = false;
  int cursor_shape_reply_ = -1;
  int signal_ = 0;
};

}  // namespace qorn::pc::detail
