// The one table of the PC keyboard's keys (US layout): what the keyboard BIOS gives for each
// key and combination, what a terminal's bytes mean as keys, and the names that scripts and
// tests use. The terminal input parser, the in-memory back end, the keyboard BIOS and qornrun
// all look keys up here, so a key typed and the same key scripted are one BIOS word.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qorn::pc::detail {

// A BIOS keyboard word: scan code high, character low.
constexpr std::uint16_t bios_word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

struct Modifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

// The keys known by name: Enter, Esc, Tab, Backspace and Space, whose characters other keys
// type too, and the keys that type none.
// clang-format off
enum class Key : std::uint8_t {
  enter, esc, tab, backspace, space, home, up, page_up, left, right, end, down, page_down,
  insert, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12
};
// clang-format on

// Function key F1-F12 by number; the number must be 1-12.
constexpr Key function_key(int number) {
  return static_cast<Key>(static_cast<int>(Key::f1) + number - 1);
}

// The word of `key` with modifiers. The BIOS looks at Alt first, then Ctrl, then Shift; where
// the PC has no word of its own for a combination (Shift with a cursor key, Ctrl-Esc) the key
// gives its plain word, as the PC did.
std::uint16_t key_word(Key key, Modifiers mods);

// The scan code of the key that types printable ASCII character `c` (0x20-0x7E), with or
// without Shift; 0 for anything else.
std::uint8_t ascii_scan_code(std::uint8_t c);

// The word of a printable ASCII character's key (0x20-0x7E) with modifiers: Alt gives the
// scan code alone (the digit row 7800h-8300h), Ctrl the control character where the PC has
// one (letters 01h-1Ah, 2 0300h, 6 071Eh, - 0C1Fh, [ 1A1Bh, ] 1B1Dh, \ 2B1Ch), Shift the
// capital of a letter. 0 where the PC has no such key or `c` is no printable character.
std::uint16_t char_key_word(std::uint8_t c, Modifiers mods);

// The key a terminal means by byte 00h-7Fh, alone or after an Esc (`alt`): CR Enter, LF
// Ctrl-Enter, TAB Tab, BS and DEL Backspace, ESC Esc, NUL and 01h-1Fh Ctrl with @, a letter,
// \, ], ^ or _; the rest typed characters. 0 when the PC has no such key or for 80h and above
// (characters beyond ASCII come as UTF-8 and are the parser's to decode).
std::uint16_t terminal_byte_word(std::uint8_t byte, bool alt = false);

// The word of a key's name as scripts and tests write it, in any case: Enter, Esc, Tab,
// Backspace (BS), Space, Home, Up, PgUp, Left, Right, End, Down, PgDn, Ins, Del, F1-F12, or a
// printable character, with one of Shift-, Ctrl- or Alt- in front ("Alt-Q", "Ctrl-Left",
// "Alt-Enter", "Ctrl-Tab", "Alt-1"). Nothing for an unknown name or a combination the PC
// lacks (Ctrl-1).
std::optional<std::uint16_t> named_key_word(std::string_view name);

// The word of a key of the numeric keypad that types character `c` (the digits with Num Lock,
// '.', '+', '-', '*', '/'), as service 00h gives it: keypad 7 is 4737h, keypad '/' 352Fh. 0 for
// any other character.
std::uint16_t keypad_word(char c);

// Keypad 5 without Num Lock, the key between the arrows, which types nothing.
constexpr std::uint16_t kKeypadCentre = 0x4C00;

// The word of the grey editing and cursor block's key (the enhanced keyboard's, beside the
// keypad) for the keypad's word `word`, as service 10h gives it: character E0h where the
// keypad's key has 00h (grey Up 48E0h, Ctrl-grey Up 8DE0h). With Alt the PC gave 00h all the
// same (9800h). Any other word is returned unchanged.
std::uint16_t grey_key_word(std::uint16_t word);

// The word of the key the enhanced keyboard added for `word`, as service 10h gives it: the grey
// block's (see grey_key_word), and keypad Enter's scan code E0h for Enter's 1Ch (E00Dh, with
// Ctrl E00Ah; Alt-Enter stays 1C00h). Any other word is returned unchanged.
std::uint16_t enhanced_key_word(std::uint16_t word);

// True when `word` is a letter key typing a letter, the keys that Caps Lock turns over.
bool is_letter_key(std::uint16_t word);

}  // namespace qorn::pc::detail
