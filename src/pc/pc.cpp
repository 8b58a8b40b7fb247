// The owner of the emulated PC: made once, its devices plugged into the input pump.
#include "pc/pc.h"

namespace qorn::pc::detail {

Pc& pc() {
  static Pc* owner = [] {
    Pc* fresh = new Pc;
    fresh->input.keyboard = &fresh->keyboard;
    fresh->input.mouse = &fresh->mouse;
    reset_state(fresh->machine);
    return fresh;
  }();
  return *owner;
}

void reset_pc() {
  Pc& p = pc();
  reset_state(p.machine);
  p.keyboard = Keyboard{};
  p.mouse = MouseDriver{};
  for (auto& waiting : p.input.waiting) waiting.clear();
  p.input.empty_polls = 0;
  p.call_log = CallLog{};
}

Machine& machine() {
  return pc().machine;
}

}  // namespace qorn::pc::detail
