// The keyboard: the BIOS's buffer of keystrokes (scan code high, character low), bounded as
// the PC's was, fed by the input pump, and interrupt 16h over it.
#pragma once

#include <qorn/pc/bios.h>

#include <cstddef>
#include <cstdint>
#include <deque>

#include "pc/machine/input_device.h"

namespace qorn::pc::detail {

class Keyboard : public InputDevice {
 public:
  // The PC's buffer held 15 keystrokes.
  static constexpr std::size_t kCapacity = 15;

  // A full buffer makes a key wait in the pump, in order, with one exception: while the
  // program is behind (the buffer held keys when this turn of the pump began), a repeat of
  // the key last in a full buffer is dropped, as the PC dropped a held key's typematic
  // repeats it had no room for. So a held key never buries the keys typed after it, while a
  // program that keeps up (takes every key before it asks for more, as the field editor
  // does with a paste) loses nothing. Ctrl-Break (word 0000h) throws away what was typed
  // ahead, waiting keys included, and stands alone.
  void turn_begins() override;
  bool take(const InputEvent& event) override;

  // Whether a key is there for the services 00h/01h (original: the enhanced keyboard's own
  // keys are dropped first) or 10h/11h (enhanced). Reads the buffer only.
  bool has_key(bool enhanced);

  std::deque<std::uint16_t> keys;
  bool key_click = false;

 private:
  bool behind_ = false;
};

// The PC's keyboard (held by its owner, pc.cpp).
Keyboard& keyboard_device();

// Serves interrupt 16h from the buffer: 00h/10h take the key (there must be one: the caller
// waits for it first), 01h/11h look at it (zero flag when none), 02h/12h shift flags, 04h the
// key click, 05h stores CX (AL=1 when the buffer is full).
void keyboard_interrupt(Keyboard& keyboard, REGS& regs);

}  // namespace qorn::pc::detail
