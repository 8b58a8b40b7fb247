// The menus' globals and the selectability test they share.
#include <qorn/menu.h>

namespace qorn {

std::int16_t litebarerrno = 0;
std::int16_t popuperrno = 0;
void (*_idle_menu)() = nullptr;

std::uint8_t isHiliteable(std::uint16_t itemflags, std::uint16_t menuflags) {
  const auto item = static_cast<std::uint8_t>(itemflags);
  if ((item & MENU_ITEM_SELECTABLE) != 0) return 1;
  const bool unavailable = (item & MENU_ITEM_UNAVAILABLE) != 0;
  return unavailable && (menuflags & MENU_SKIP_UNAVAILABLE) == 0 ? 1 : 0;
}

}  // namespace qorn
