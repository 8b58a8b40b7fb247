// The input services' calls: input taken in and waits paced before the service reads it.
#include "pc/bios/service_calls.h"

#include "pc/bios/keyboard.h"
#include "pc/machine/input_pump.h"
#include "pc/machine/machine.h"
#include "pc/mouse/mouse_driver.h"

namespace qorn::pc::detail {

void call_keyboard(REGS& regs) {
  live_machine();
  Keyboard& keyboard = keyboard_device();
  switch (regs.h.ah) {
    case 0x00:
    case 0x10:
      while (!keyboard.has_key(regs.h.ah == 0x10)) wait_for_input(100);
      break;
    case 0x01:
    case 0x11: {
      const bool enhanced = regs.h.ah == 0x11;
      if (!keyboard.has_key(enhanced)) idle_wait(Poll::keyboard);
      poll_done(keyboard.has_key(enhanced));
      break;
    }
    default:
      break;
  }
  keyboard_interrupt(keyboard, regs);
}

void call_mouse(REGS& regs) {
  // Programs poll the status in a loop without reading keys: the reports are taken here.
  if (regs.x.ax == 0x03 && mouse_driver().installed) poll_done(idle_wait(Poll::mouse));
  mouse_driver_interrupt(regs);
}

}  // namespace qorn::pc::detail
