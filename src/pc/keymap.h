// The BIOS word that the PC keyboard gives for a typed character (US layout).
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

}  // namespace qorn::pc::detail
