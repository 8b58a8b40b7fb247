// The owner of the emulated PC: made once, its devices plugged into the input pump, its way
// out registered; and its one reset.
#include "pc/pc.h"

#include <cstdlib>

namespace qorn::pc::detail {

Pc& pc() {
  static Pc* owner = [] {
    Pc* fresh = new Pc;
    fresh->input.keyboard = &fresh->keyboard;
    fresh->input.mouse = &fresh->mouse;
    reset_state(fresh->machine);
    std::atexit(shut_down);
    return fresh;
  }();
  return *owner;
}

void reset_pc() {
  Pc& p = pc();
  reset_state(p.machine);
  p.keyboard = Keyboard{};
  p.mouse = MouseDriver{};
  p.input = InputPump{};
  p.input.keyboard = &p.keyboard;
  p.input.mouse = &p.mouse;
  p.call_log = CallLog{};
  p.drives = DosDrives{};
  DosSearches& searches = p.searches;
  for (auto& list : searches.lists) list.clear();
  searches.ids = {};
  searches.next_id = 1;
  searches.dta = searches.default_dta;
  p.clock = DosClock{};
}

Machine& machine() {
  return pc().machine;
}
InputPump& input_pump() {
  return pc().input;
}
Keyboard& keyboard_device() {
  return pc().keyboard;
}
MouseDriver& mouse_driver() {
  return pc().mouse;
}
DosDrives& drive_table() {
  return pc().drives;
}
DosSearches& dos_searches() {
  return pc().searches;
}
DosClock& dos_clock() {
  return pc().clock;
}
StdoutRoute& stdout_route() {
  return pc().stdout_route;
}
CallLog& call_log_state() {
  return pc().call_log;
}

}  // namespace qorn::pc::detail
