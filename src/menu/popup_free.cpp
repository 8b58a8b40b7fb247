// Releasing a pop-up menu, and taking it off the screen first.
#include <cstdlib>

#include <qorn/console.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>

namespace qorn {

void popup_free(POPUP* pm) {
  if (pm == nullptr) return;
  std::free(pm->saved);
  std::free(pm->image);
  // Until the build closes the ring, the list ends with a null link.
  POPITEM* item = pm->first;
  while (item != nullptr) {
    POPITEM* next = item->next == pm->first ? nullptr : item->next;
    std::free(item->text);
    std::free(item);
    item = next;
  }
  std::free(pm);
}

void popup_restore(POPUP* pm) {
  settextinfo(&pm->state);
  pc::puttext(pm->left, pm->top, pm->right, pm->bottom, pm->saved);
  popup_free(pm);
  cursor_on();
}

}  // namespace qorn
