// What the terminal can show, from its terminfo description and the locale.
#pragma once

#include <string>

#include "pc/backend/ansi_writer.h"
#include "pc/base/terminal_keys.h"

namespace qorn::pc::detail {

// Reads the description of the terminal named `term` (the TERM variable; nullptr or
// empty when unset) through terminfo: its number of colours, and whether it can place
// its cursor anywhere, which the screen needs. `fd` is the terminal, for terminfo's own
// use. False, with the reason as a sentence in `error`, for an unset TERM, a name
// terminfo does not know, or a terminal that cannot address its cursor (TERM=dumb).
// Never prints and never ends the program.
bool read_terminal_caps(const char* term, int fd, TerminalCaps& caps, std::string& error);

// What the terminal's keyboard sends and the modes that make it send more: its key sequences
// (see terminal_keys.h), keypad-transmit mode on and off (smkx, rmkx; empty when it has
// none), whether it is xterm itself (modifyOtherKeys, Esc-prefixed Alt) and whether it has
// a meta mode a program can switch off (rmm).
struct TerminalInput {
  TerminalKeys keys;
  std::string keypad_on;
  std::string keypad_off;
  bool xterm = false;
  bool meta_mode = false;
};

// As read_terminal_caps(), and the terminal's keyboard into `input`.
bool read_terminal_caps(const char* term, int fd, TerminalCaps& caps, TerminalInput& input,
                        std::string& error);

// True when the locale's character set (LC_ALL, LC_CTYPE, LANG, as the C library reads
// them) is UTF-8; the program's own locale is left as it is.
bool locale_is_utf8();

}  // namespace qorn::pc::detail
