// Interrupts 16h and 33h as a program calls them: the input they report is taken in first
// (and waited for, under the input pump's one idle rule), then the service runs over its
// device's buffer, which it only reads.
#pragma once

#include <qorn/pc/bios.h>

namespace qorn::pc::detail {

// Interrupt 16h on the live machine: 00h/10h wait for a key; 01h/11h, finding none, wait
// as an idle poll may.
void call_keyboard(REGS& regs);
// Interrupt 33h: function 03h is an idle poll of the mouse while the driver is installed.
void call_mouse(REGS& regs);

}  // namespace qorn::pc::detail
