// The menus' globals and the selectability test they share.
#include <qorn/menu.h>

#include "menu/menu_internal.h"

namespace qorn {

std::int16_t litebarerrno = 0;
std::int16_t popuperrno = 0;
void (*_idle_menu)() = nullptr;

std::uint8_t isHiliteable(std::uint16_t itemflags, std::uint16_t menuflags) {
  const std::uint8_t item = static_cast<std::uint8_t>(itemflags);
  if ((item & 0x01) != 0) return 1;
  return (item & menu_detail::item_unavailable) != 0 &&
                 (menuflags & menu_detail::opt_skip_unavail) == 0
             ? 1
             : 0;
}

}  // namespace qorn
