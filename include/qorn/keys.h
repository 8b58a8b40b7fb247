// Names for the PC's keys: the key codes the key readers return and the BIOS keyboard words.
// The emulated keyboard's own table gives the same words (a test holds the two together).
#pragma once

#include <cstdint>

namespace qorn::keys {

// --- BIOS keyboard words (interrupt 16h, service 00h): scan code high, character low ---
namespace bios {

// The word of scan code `scan` and character `character`.
constexpr std::uint16_t word(std::uint8_t scan, std::uint8_t character) {
  return static_cast<std::uint16_t>(scan << 8 | character);
}

// Keys whose character other keys type too.
constexpr std::uint16_t Enter = 0x1C0D, ShiftEnter = 0x1C0D, CtrlEnter = 0x1C0A, AltEnter = 0x1C00;
constexpr std::uint16_t Esc = 0x011B, ShiftEsc = 0x011B, CtrlEsc = 0x011B, AltEsc = 0x0100;
constexpr std::uint16_t Tab = 0x0F09, ShiftTab = 0x0F00, CtrlTab = 0x9400, AltTab = 0xA500;
constexpr std::uint16_t Backspace = 0x0E08, ShiftBackspace = 0x0E08, CtrlBackspace = 0x0E7F,
                        AltBackspace = 0x0E00;
constexpr std::uint16_t Space = 0x3920;

// The editing block and the arrows. Shift gives the plain word, as on the PC.
constexpr std::uint16_t Home = 0x4700, CtrlHome = 0x7700, AltHome = 0x9700;
constexpr std::uint16_t Up = 0x4800, CtrlUp = 0x8D00, AltUp = 0x9800;
constexpr std::uint16_t PgUp = 0x4900, CtrlPgUp = 0x8400, AltPgUp = 0x9900;
constexpr std::uint16_t Left = 0x4B00, CtrlLeft = 0x7300, AltLeft = 0x9B00;
constexpr std::uint16_t Right = 0x4D00, CtrlRight = 0x7400, AltRight = 0x9D00;
constexpr std::uint16_t End = 0x4F00, CtrlEnd = 0x7500, AltEnd = 0x9F00;
constexpr std::uint16_t Down = 0x5000, CtrlDown = 0x9100, AltDown = 0xA000;
constexpr std::uint16_t PgDn = 0x5100, CtrlPgDn = 0x7600, AltPgDn = 0xA100;
constexpr std::uint16_t Ins = 0x5200, CtrlIns = 0x9200, AltIns = 0xA200;
constexpr std::uint16_t Del = 0x5300, CtrlDel = 0x9300, AltDel = 0xA300;

// Function keys: F1-F10 plain 3Bh-44h, Shift 54h-5Dh, Ctrl 5Eh-67h, Alt 68h-71h; F11 and F12
// came with the enhanced keyboard and have words of their own.
constexpr std::uint16_t F1 = 0x3B00, F2 = 0x3C00, F3 = 0x3D00, F4 = 0x3E00, F5 = 0x3F00,
                        F6 = 0x4000, F7 = 0x4100, F8 = 0x4200, F9 = 0x4300, F10 = 0x4400,
                        F11 = 0x8500, F12 = 0x8600;
constexpr std::uint16_t ShiftF11 = 0x8700, ShiftF12 = 0x8800, CtrlF11 = 0x8900, CtrlF12 = 0x8A00,
                        AltF11 = 0x8B00, AltF12 = 0x8C00;

// The word of function key F`number` (1-12) plain or with one modifier; 0 for another number.
constexpr std::uint16_t function(int number, bool shift = false, bool ctrl = false,
                                 bool alt = false) {
  if (number < 1 || number > 12) return 0;
  if (number > 10) {
    const int base = alt ? 0x8B : ctrl ? 0x89 : shift ? 0x87 : 0x85;
    return word(static_cast<std::uint8_t>(base + number - 11), 0);
  }
  const int base = alt ? 0x68 : ctrl ? 0x5E : shift ? 0x54 : 0x3B;
  return word(static_cast<std::uint8_t>(base + number - 1), 0);
}

// The scan code of letter `letter`'s key (either case); 0 for anything but a letter.
constexpr std::uint8_t letter_scan(char letter) {
  constexpr std::uint8_t kScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  if (letter >= 'a' && letter <= 'z') return kScans[letter - 'a'];
  if (letter >= 'A' && letter <= 'Z') return kScans[letter - 'A'];
  return 0;
}

// Ctrl-\ (the Unix quit character, a key here).
constexpr std::uint16_t CtrlBackslash = 0x2B1C;

}  // namespace bios

// --- Key codes, as inkey, inkeyc, inkeydv and inkeycdv return them ---
// 0 no key; 1-255 a key's character; 256 + scan code for a key whose character is 0.

using Code = std::int16_t;

// The key code of a BIOS keyboard word.
constexpr Code code(std::uint16_t bios_word) {
  const int character = bios_word & 0xFF;
  return static_cast<Code>(character != 0 ? character : 256 + (bios_word >> 8));
}

constexpr Code None = 0;
constexpr Code Enter = code(bios::Enter), CtrlEnter = code(bios::CtrlEnter),
               AltEnter = code(bios::AltEnter);
constexpr Code Esc = code(bios::Esc), AltEsc = code(bios::AltEsc);
constexpr Code Tab = code(bios::Tab), ShiftTab = code(bios::ShiftTab),
               CtrlTab = code(bios::CtrlTab), AltTab = code(bios::AltTab);
constexpr Code Backspace = code(bios::Backspace), CtrlBackspace = code(bios::CtrlBackspace),
               AltBackspace = code(bios::AltBackspace);
constexpr Code Space = code(bios::Space);

constexpr Code Home = code(bios::Home), CtrlHome = code(bios::CtrlHome),
               AltHome = code(bios::AltHome);
constexpr Code Up = code(bios::Up), CtrlUp = code(bios::CtrlUp), AltUp = code(bios::AltUp);
constexpr Code PgUp = code(bios::PgUp), CtrlPgUp = code(bios::CtrlPgUp),
               AltPgUp = code(bios::AltPgUp);
constexpr Code Left = code(bios::Left), CtrlLeft = code(bios::CtrlLeft),
               AltLeft = code(bios::AltLeft);
constexpr Code Right = code(bios::Right), CtrlRight = code(bios::CtrlRight),
               AltRight = code(bios::AltRight);
constexpr Code End = code(bios::End), CtrlEnd = code(bios::CtrlEnd), AltEnd = code(bios::AltEnd);
constexpr Code Down = code(bios::Down), CtrlDown = code(bios::CtrlDown),
               AltDown = code(bios::AltDown);
constexpr Code PgDn = code(bios::PgDn), CtrlPgDn = code(bios::CtrlPgDn),
               AltPgDn = code(bios::AltPgDn);
constexpr Code Ins = code(bios::Ins), CtrlIns = code(bios::CtrlIns), AltIns = code(bios::AltIns);
constexpr Code Del = code(bios::Del), CtrlDel = code(bios::CtrlDel), AltDel = code(bios::AltDel);

constexpr Code F1 = code(bios::F1), F2 = code(bios::F2), F3 = code(bios::F3), F4 = code(bios::F4),
               F5 = code(bios::F5), F6 = code(bios::F6), F7 = code(bios::F7), F8 = code(bios::F8),
               F9 = code(bios::F9), F10 = code(bios::F10), F11 = code(bios::F11),
               F12 = code(bios::F12);

// The key code of function key F`number` (1-12) plain or with one modifier; 0 for another
// number.
constexpr Code function(int number, bool shift = false, bool ctrl = false, bool alt = false) {
  const std::uint16_t word = bios::function(number, shift, ctrl, alt);
  return word ? code(word) : None;
}

// Ctrl with letter `letter` (either case): its control character 1-26; 0 for no letter.
constexpr Code ctrl(char letter) {
  if (letter >= 'a' && letter <= 'z') return static_cast<Code>(letter - 'a' + 1);
  if (letter >= 'A' && letter <= 'Z') return static_cast<Code>(letter - 'A' + 1);
  return None;
}

// Alt with a letter (either case) or a digit: 256 + the key's scan code (the digit row's Alt
// words are 78h-81h for 1-9 and 0); 0 for any other character.
constexpr Code alt(char key) {
  if (const std::uint8_t scan = bios::letter_scan(key)) return static_cast<Code>(256 + scan);
  if (key >= '1' && key <= '9') return static_cast<Code>(256 + 0x78 + (key - '1'));
  if (key == '0') return static_cast<Code>(256 + 0x81);
  return None;
}

}  // namespace qorn::keys
