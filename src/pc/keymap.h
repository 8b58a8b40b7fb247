// The BIOS words that the PC keyboard gives for its keys (US layout).
#pragma once

#include <cstdint>

namespace qorn::pc::detail {

// Letters, digits and punctuation with their key's scan code; Enter (CR and LF) 1C0Dh, Tab
// 0F09h, Backspace 0E08h, Esc 011Bh, DEL 0E7Fh, Ctrl+letter 01h-1Ah with the letter's scan code;
// bytes 80h-FFh as typed on the numeric pad (scan code 0).
std::uint16_t bios_word_for_byte(std::uint8_t c);

// The scan code of a letter key (either case), 0 for anything else.
std::uint8_t letter_scan_code(char letter);

// The scan code of the key that types this printable ASCII character, with or without
// Shift: letters, digits, punctuation and the space bar; 0 for anything else.
std::uint8_t ascii_scan_code(std::uint8_t c);

// The keys of the cursor pad, which type no character.
enum class CursorKey { up, down, right, left, home, end, page_up, page_down, insert, del };

// The BIOS word of a cursor-pad key alone, with Ctrl or with Alt (Alt counts first); the
// keyboard BIOS gives Shift with these keys no words of their own.
std::uint16_t cursor_key_word(CursorKey key, bool ctrl, bool alt);

// The BIOS word of function key F1-F12 alone or with Shift, Ctrl or Alt; the BIOS looks at
// Alt first, then Ctrl, then Shift. 0 for a number outside 1-12.
std::uint16_t function_key_word(int number, bool shift, bool ctrl, bool alt);

}  // namespace qorn::pc::detail
