// Characters to BIOS keyboard words for the US layout.
#include "pc/keymap.h"

#include <cstring>

namespace qorn::pc::detail {
namespace {

// Scan codes in alphabetical order, indexed by the letter minus 'a': 'c' is index 2 and gets 0x2E.
constexpr std::uint8_t letter_scans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// One key's two characters, unshifted then shifted, so a search of the string finds the key for
// either one.
struct Punctuation {
  const char* plain_and_shifted;
  std::uint8_t scan;
};

// The space bar is listed with a space for both characters, so it fits the same plain-and-shifted
// search as the other keys.
constexpr Punctuation punctuation[] = {
    {"1!", 0x02}, {"2@", 0x03}, {"3#", 0x04}, {"4$", 0x05},  {"5%", 0x06}, {"6^", 0x07},
    {"7&", 0x08}, {"8*", 0x09}, {"9(", 0x0A}, {"0)", 0x0B},  {"-_", 0x0C}, {"=+", 0x0D},
    {"[{", 0x1A}, {"]}", 0x1B}, {";:", 0x27}, {"'\"", 0x28}, {"`~", 0x29}, {"\\|", 0x2B},
    {",<", 0x33}, {".>", 0x34}, {"/?", 0x35}, {"  ", 0x39},
};

// The scan code goes in the high byte and the character in the low byte: scan 0x1E with 'a' (0x61)
// gives 0x1E61.
std::uint16_t word(std::uint8_t scan, std::uint8_t c) {
  return static_cast<std::uint16_t>(scan << 8 | c);
}

struct PadScans {
  std::uint8_t plain, ctrl, alt;
};

// By CursorKey.
constexpr PadScans pad_scans[] = {
    {0x48, 0x8D, 0x98},  // up
    {0x50, 0x91, 0xA0},  // down
    {0x4D, 0x74, 0x9D},  // right
    {0x4B, 0x73, 0x9B},  // left
    {0x47, 0x77, 0x97},  // home
    {0x4F, 0x75, 0x9F},  // end
    {0x49, 0x84, 0x99},  // page up
    {0x51, 0x76, 0xA1},  // page down
    {0x52, 0x92, 0xA2},  // insert
    {0x53, 0x93, 0xA3},  // delete
};

}  // namespace

std::uint16_t cursor_key_word(CursorKey key, bool ctrl, bool alt) {
  // The table is indexed by the enum's value, so its rows must stay in CursorKey's order.
  const PadScans& scans = pad_scans[static_cast<int>(key)];
  return word(alt ? scans.alt : ctrl ? scans.ctrl : scans.plain, 0);
}

std::uint16_t function_key_word(int number, bool shift, bool ctrl, bool alt) {
  if (number < 1 || number > 12) return 0;
  // F11 and F12 came with the enhanced keyboard, their words far from F1-F10's.
  const int first = number <= 10 ? (alt     ? 0x68
                                    : ctrl  ? 0x5E
                                    : shift ? 0x54
                                            : 0x3B)
                                 : (alt     ? 0x8B
                                    : ctrl  ? 0x89
                                    : shift ? 0x87
                                            : 0x85);
  // Both groups count from their own first key: Shift+F3 is 0x54 + 2 = 0x56, giving the word
  // 0x5600.
  const int index = number <= 10 ? number - 1 : number - 11;
  return word(static_cast<std::uint8_t>(first + index), 0);
}

std::uint8_t letter_scan_code(char letter) {
  if (letter >= 'a' && letter <= 'z') return letter_scans[letter - 'a'];
  if (letter >= 'A' && letter <= 'Z') return letter_scans[letter - 'A'];
  return 0;
}

std::uint8_t ascii_scan_code(std::uint8_t c) {
  if (std::uint8_t scan = letter_scan_code(static_cast<char>(c))) return scan;
  for (const Punctuation& key : punctuation)
    if (c != 0 && std::strchr(key.plain_and_shifted, c)) return key.scan;
  return 0;
}

std::uint16_t bios_word_for_byte(std::uint8_t c) {
  switch (c) {
    case '\r':
    case '\n':
      return 0x1C0D;
    case '\t':
      return 0x0F09;
    case 8:
      return 0x0E08;
    case 27:
      return 0x011B;
    case 127:
      return 0x0E7F;
    default:
      break;
  }
  // Letters keep their own byte, upper or lower case, under the letter's scan code.
  if (std::uint8_t scan = letter_scan_code(static_cast<char>(c))) return word(scan, c);
  // Ctrl+letter bytes are the ones the switch did not already take: byte 1 gets letter_scans[0] =
  // 0x1E, giving 0x1E01.
  if (c >= 1 && c <= 26) return word(letter_scans[c - 1], c);
  // Bytes from 80h up match no letter or punctuation, so they get scan code 0.
  return word(ascii_scan_code(c), c);
}

}  // namespace qorn::pc::detail
