// Asking whether a pop-up menu has a selectable item of a given number: popup_setcurrent,
// which for all its name moves neither the bar nor anything else.
#include <qorn/menu.h>

namespace qorn {

std::int16_t popup_setcurrent(POPUP* pm, std::int16_t number) {
  const POPITEM* item = pm->first;
  do {
    item = item->next;
    if (item->number == number) return number;
  } while (item != pm->first);
  return -1;
}

}  // namespace qorn
