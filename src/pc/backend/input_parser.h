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

  // No more bytes came in time: a lone Esc is the Esc key, ESC [ and ESC O are
  // Alt-[ and Alt-O, and anything else held back is dropped.
  void flush();

  // Takes the oldest event; false when there is none.
  bool next(InputEvent& event);
  bool has_event() const { return !events_.empty(); }

  // Sequences longer than this without an end are garbage, not a key: dropped.
  static constexpr std::size_t kMaxSequence = 64;

 private:
  // Parses one key or report at the start of `pending_`; returns the bytes used,
  // or 0 when the bytes there are incomplete.
  std::size_t parse_one(bool final);
  std::size_t parse_escape(bool final);
  std::size_t parse_csi(std::size_t start, bool alt);
  std::size_t parse_ss3(std::size_t start, bool alt);
  std::size_t parse_x10_mouse(std::size_t start);
  std::size_t parse_utf8(bool final);
  void sgr_mouse(int code, int x, int y, bool release);
  void push_key(std::uint16_t word);
  void push_mouse(int x, int y);

  std::string pending_;
  std::deque<InputEvent> events_;
  std::uint8_t buttons_ = 0;
};

}  // namespace qorn::pc::detail
