// The one emulated PC of the process and its single owner: the machine (video memory, BIOS
// data, the back end), the input pump, the keyboard, the mouse driver, the DOS drives, searches
// and clock, and the route of standard output. Only src/pc/ sees this.
#pragma once

#include "pc/bios/keyboard.h"
#include "pc/dos/clock.h"
#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_searches.h"
#include "pc/dos/stdout_route.h"
#include "pc/machine/call_log.h"
#include "pc/machine/input_pump.h"
#include "pc/machine/machine.h"
#include "pc/mouse/mouse_driver.h"

namespace qorn::pc::detail {

// Everything of the emulated PC, in one object. Its one way out is shut_down() (pc_life.h),
// run once at exit; a signal's way out (in the terminal session) gives the terminal back,
// then writes the held standard output.
struct Pc {
  Machine machine;
  InputPump input;
  Keyboard keyboard;
  MouseDriver mouse;
  DosDrives drives;
  DosSearches searches;
  DosClock clock;
  StdoutRoute stdout_route;
  CallLog call_log;
};

// The owner, created on first use with its devices plugged into the pump and the one way
// out (shut_down, machine.h) registered with atexit(); never destroyed: the way out runs at
// exit, after any destructor could.
Pc& pc();
// The one reset (declared in machine.h): the machine, the keyboard, the mouse driver and
// the input pump in their power-on state, keeping the back end; the call log cleared; the
// drive table read again from QORN_DRIVES at its next use, the searches forgotten, the
// clock back to the host's (QORN_DATE and QORN_TIME taken afresh).
// Each part reaches its own state through its accessor (machine(), input_pump(),
// keyboard_device(), mouse_driver(), drive_table(), dos_searches(), dos_clock(),
// stdout_route(), call_log_state()), declared in its own header: only this file and the
// owner's see the whole.

}  // namespace qorn::pc::detail
