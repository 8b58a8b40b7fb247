// Redrawing a pop-up item while the interior is the text window.
#include <qorn/menu.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

// Redraws the current item in the normal or unavailable colour with its hot character marked.
// Column 1 and item->row count from the interior, which is the text window here.
void popunlite(POPUP* pm) {
  const POPITEM* item = pm->current;
  const std::uint16_t attr =
      (item->flags & item_unavailable) != 0 ? pm->unavail_attr : pm->normal_attr;
  screen_text(1, item->row, item->text, static_cast<std::uint8_t>(attr), item->hotpos,
              static_cast<std::uint8_t>(pm->hot_attr), 0, 0);
}

// The bar passes hotpos -1, so no character gets the hot colour.
void pophilite(POPUP* pm) {
  const POPITEM* item = pm->current;
  const std::uint16_t attr =
      (item->flags & item_unavailable) != 0 ? pm->unavail_hilite_attr : pm->hilite_attr;
  screen_text(1, item->row, item->text, static_cast<std::uint8_t>(attr), -1, 0, 0, 0);
}

}  // namespace qorn
