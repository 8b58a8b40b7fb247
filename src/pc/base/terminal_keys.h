// The keys of one terminal: the sequences its terminfo description gives for its keys, as the
// PC's words, and the choices made for what it cannot tell apart. The input parser looks here
// before its built-in xterm-family decoding.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qorn::pc::detail {

struct KeySequence {
  std::string bytes;       // begins with Esc
  std::uint16_t word = 0;  // the key's BIOS word
  std::uint16_t alt = 0;   // its word when an Esc comes before the sequence (Alt)
  bool enhanced = false;   // the grey block's key or keypad Enter (see InputEvent)
};

struct TerminalKeys {
  // Longest first, so that no sequence hides a longer one that begins with it.
  std::vector<KeySequence> sequences;
  // The terminal sends a line feed for keypad Enter (tmux, screen, alacritty): LF is Enter,
  // not Ctrl-Enter.
  bool line_feed_is_enter = false;
  // The terminal sends Esc Esc for Alt-Esc: the pair within the Esc delay is that key, not
  // two Esc keys.
  bool esc_esc_is_alt_esc = false;
  // st without keypad-transmit mode sends Delete as CSI P, which xterm's family never sends
  // (its F1 is SS3 P, or CSI 1 ; modifiers P).
  bool csi_p_is_delete = false;
};

// The capability's string from the terminal's description (terminfo's tigetstr), nullptr when
// the description lacks it.
using CapabilityLookup = std::function<const char*(const char* name)>;

// The keys of terminal `term` (the TERM name, nullptr or empty when unknown) whose
// description answers `capability`. Sequences that do not begin with Esc (a single byte such
// as kbs) are left to the byte table; a capability naming a key the PC lacks is left out.
TerminalKeys terminal_keys(const char* term, const CapabilityLookup& capability);

// The terminal family `term` belongs to, as the README's table names them: "xterm", "rxvt",
// "st", "linux", "screen" (tmux too), "kitty", "alacritty", or "" for any other.
std::string terminal_family(const char* term);

}  // namespace qorn::pc::detail
