// Releasing a menu (litebar_free, popup_free), and taking a pop-up off the screen first
// (popup_restore).
#include <cstdlib>

#include <qorn/console.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_engine.h"

namespace qorn {

using namespace menu_detail;

template <class Menu>
void menu_detail::free_menu(Menu* m) {
  if (m == nullptr) return;
  std::free(m->saved);
  std::free(m->image);
  ItemOf<Menu>* item = m->first;
  while (item != nullptr) {
    ItemOf<Menu>* next = item->next == m->first ? nullptr : item->next;
    // A pop-up item owns its copy of the text; a light-bar item points at the caller's.
    if constexpr (is_popup<Menu>) std::free(item->text);
    std::free(item);
    item = next;
  }
  if constexpr (!is_popup<Menu>) {  // only the light bar has exit keys
    LITEKEY* key = m->keys;
    while (key != nullptr) {
      LITEKEY* next = key->next;
      std::free(key);
      key = next;
    }
  }
  std::free(m);
}

template void menu_detail::free_menu(LITEBAR*);
template void menu_detail::free_menu(POPUP*);

void litebar_free(LITEBAR* lb) {
  free_menu(lb);
}

void popup_free(POPUP* pm) {
  free_menu(pm);
}

void popup_restore(POPUP* pm) {
  settextinfo(&pm->state);
  pc::puttext(pm->left, pm->top, pm->right, pm->bottom, pm->saved);
  free_menu(pm);
  cursor_on();
}

}  // namespace qorn
