// Interrupt 16h: the keyboard BIOS over the keyboard buffer of BIOS words.
#include "pc/base/key_table.h"
#include "pc/bios/keyboard.h"
#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

constexpr std::uint8_t caps_lock = 0x40;
constexpr std::uint8_t insert = 0x80;

// Keys the original keyboard services never give: F11, F12 and the combinations that only the
// enhanced keyboard has.
bool is_enhanced(std::uint16_t word) {
  return (word >> 8) > 0x84;
}

// The word of the services 00h/01h for a key as the enhanced keyboard gave it: the grey keys'
// character E0h is 00h there, and the keypad's Enter and '/' (scan code E0h) are the main
// keys' (1Ch, 35h).
std::uint16_t as_original(std::uint16_t word) {
  const auto scan = static_cast<std::uint8_t>(word >> 8);
  const auto character = static_cast<std::uint8_t>(word);
  if (scan == 0xE0) return bios_word(character == '/' ? 0x35 : 0x1C, character);
  if (character == 0xE0 && scan != 0) return word & 0xFF00;
  return word;
}

}  // namespace

void Keyboard::turn_begins() {
  behind_ = !keys.empty();
}

bool Keyboard::take(const InputEvent& event) {
  std::uint16_t word = event.enhanced ? enhanced_key_word(event.bios_word) : event.bios_word;
  // Ctrl-Break throws away what was typed ahead and stands alone as word 0000h.
  if (word == 0) {
    keys.clear();
    keys.push_back(word);
    return true;
  }
  std::uint8_t& flags = machine().bda[bda_shift_flags];
  if ((flags & caps_lock) && is_letter_key(word)) word ^= 0x20;
  if (keys.size() >= kCapacity) return behind_ && word == keys.back();  // a repeat is dropped
  if ((word >> 8) == 0x52 && ((word & 0xFF) == 0 || (word & 0xFF) == 0xE0)) flags ^= insert;
  keys.push_back(word);
  return true;
}

bool Keyboard::has_key(bool enhanced) {
  if (!enhanced)
    while (!keys.empty() && is_enhanced(as_original(keys.front()))) keys.pop_front();
  return !keys.empty();
}

void keyboard_interrupt(Keyboard& keyboard, REGS& regs) {
  const std::uint8_t flags = machine().bda[bda_shift_flags];
  switch (regs.h.ah) {
    case 0x00:
    case 0x10: {
      const bool enhanced = regs.h.ah == 0x10;
      if (!keyboard.has_key(enhanced)) break;
      std::uint16_t word = keyboard.keys.front();
      keyboard.keys.pop_front();
      regs.x.ax = enhanced ? word : as_original(word);
      break;
    }
    case 0x01:
    case 0x11: {
      const bool enhanced = regs.h.ah == 0x11;
      if (keyboard.has_key(enhanced)) {
        const std::uint16_t word = keyboard.keys.front();
        regs.x.ax = enhanced ? word : as_original(word);
        regs.x.flags &= static_cast<std::uint16_t>(~flag_zero);
      } else {
        regs.x.flags |= flag_zero;
      }
      break;
    }
    case 0x02:
      regs.h.al = flags;
      break;
    case 0x12:
      regs.h.al = flags;
      regs.h.ah = machine().bda[0x18];
      break;
    case 0x04:
      keyboard.key_click = regs.h.al != 0;
      break;
    case 0x05:
      if (keyboard.keys.size() >= Keyboard::kCapacity) {
        regs.h.al = 1;
        break;
      }
      keyboard.keys.push_back(regs.x.cx);
      regs.h.al = 0;
      break;
    default:
      break;
  }
}

}  // namespace qorn::pc::detail
