// Turns the bytes an xterm-compatible terminal sends into what the PC's keyboard
// BIOS and mouse driver would have seen: BIOS keyboard words (scan code high,
// character low) and mouse reports. A pure function of the bytes fed so far, with
// state only for sequences split across reads and for the mouse buttons held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

class InputParser {
 public:
  // Takes bytes as read from the terminal. Complete keys and reports become events;
  // a sequence cut off at the end waits for the rest (or for flush()).
  void feed(const char* bytes, std::size_t count);

  // True while bytes are held back that more input could still complete: an Esc
  // that may begin a sequence, half a sequence, part of a UTF-8 character.
  bool has_partial() const { return !pending_.empty(); }
  // The bytes held back begin a mouse report (ESC [ < or ESC [ M), which no key does.
  bool partial_is_mouse_report() const {
    return pending_.size() >= 3 && pending_.compare(0, 2, "\x1b[") == 0 &&
           (pending_[2] == '<' || pending_[2] == 'M');
  }

  // No more bytes came in time: a lone Esc is the Esc key, ESC [ and ESC O are
  // Alt-[ and Alt-O, and anything else held back is dropped.
  void flush();

  // Takes the oldest event; false when there is none.
  bool next(InputEvent& event);
  bool has_event() const { return !events_.empty(); }

  // Sequences longer than this without an end are garbage, not a key: dropped.
  static constexpr std::size_t kMaxSequence = 64;

  // Mouse reports in pixels (SGR-Pixels, mode 1016): once the terminal has been told to
  // send them, its cells' size in pixels; 0 (the start) for reports in cells. Pixel reports
  // become the cell and the eighths within it.
  void set_pixel_cells(int cell_width, int cell_height);
  // The terminal answered that it knows mode 1016 (a DECRPM reply, set or reset).
  bool pixel_reports_offered() const { return pixel_offered_; }

 private:
  // Parses one key or report at the start of `pending_`; returns the bytes used,
  // or 0 when the bytes there are incomplete.
  std::size_t parse_one(bool final);
  std::size_t parse_escape(bool final);
  std::size_t parse_csi(std::size_t start, bool alt);
  std::size_t parse_ss3(std::size_t start, bool alt);
  std::size_t parse_x10_mouse(std::size_t start);
  std::size_t parse_utf8(bool final);
  void sgr_mouse(int code, int x, int y, bool release, bool x10 = false);
  void push_key(std::uint16_t word);
  void push_mouse(int x, int y, bool pixels);

  std::string pending_;
  std::deque<InputEvent> events_;
  std::uint8_t buttons_ = 0;
  int cell_width_ = 0;  // pixels, while the reports are in pixels
  int cell_height_ = 0;
  bool pixel_offered_ = false;
};

}  // namespace qorn::pc::detail
