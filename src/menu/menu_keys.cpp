// Waiting for a key in a menu, and comparing keys with hot characters and exit keys.
#include <qorn/console.h>
#include <qorn/menu.h>

#include "menu/menu_internal.h"

namespace qorn::menu_detail {

std::int16_t wait_key(std::uint16_t flags) {
  const bool upper = (flags & MENU_ANY_CASE) != 0;
  const bool desqview = (flags & MENU_DESQVIEW) != 0;
  std::int16_t key = 0;
  do {
    // Polling without waiting is what keeps the idle hook running between keys.
    if (desqview) {
      key = upper ? inkeycdv(0) : inkeydv(0);
    } else {
      key = upper ? inkeyc(0) : inkey(0);
    }
    // A caller that sets the idle bit without a hook gets no call instead of a jump to nowhere.
    if ((flags & MENU_IDLE_HOOK) != 0 && _idle_menu) _idle_menu();
  } while (key == 0);
  return key;
}

std::int16_t fold_key(std::int16_t key, std::uint16_t flags) {
  return (flags & MENU_ANY_CASE) != 0 ? tocapkey(key) : key;
}

std::int16_t hot_char_key(char hotchar, std::uint16_t flags) {
  // A hot character of 128 or above compares as a negative number, so no key matches it.
  return fold_key(static_cast<std::int8_t>(hotchar), flags);
}

}  // namespace qorn::menu_detail
