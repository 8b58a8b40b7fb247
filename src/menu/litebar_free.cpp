// Releasing a light-bar menu, also one that a failed build left half made.
#include <cstdlib>

#include <qorn/menu.h>

namespace qorn {

void litebar_free(LITEBAR* lb) {
  if (lb == nullptr) return;
  std::free(lb->saved);
  std::free(lb->image);
  // Until the build closes the ring, the list ends with a null link.
  LITEITEM* item = lb->first;
  while (item != nullptr) {
    LITEITEM* next = item->next == lb->first ? nullptr : item->next;
    std::free(item);
    item = next;
  }
  LITEKEY* key = lb->keys;
  while (key != nullptr) {
    LITEKEY* next = key->next;
    std::free(key);
    key = next;
  }
  std::free(lb);
}

}  // namespace qorn
