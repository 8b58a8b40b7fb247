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

}  // namespace qorn::pc::detail
