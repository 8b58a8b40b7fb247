// The register-level interrupt call with segment registers: ES's memory for the mouse driver.
#include <qorn/pc/bios.h>

#include "pc/mouse/mouse_driver.h"

namespace qorn::pc {

int int86x(int intno, REGS* in, REGS* out, SREGS* segs) {
  detail::mouse_driver_set_es(segs ? segs->es_base : nullptr);
  int result = int86(intno, in, out);
  detail::mouse_driver_set_es(nullptr);
  return result;
}

}  // namespace qorn::pc
