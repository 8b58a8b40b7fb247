// Redrawing the light bar's items and message while the box is the text window.
#include <cstring>

#include <qorn/menu.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

namespace {

std::int16_t message_length(const LITEITEM* item) {
  if (item->message == nullptr) return 0;
  return static_cast<std::int16_t>(std::strlen(item->message));
}

}  // namespace

// Redraws the current item in its normal or unavailable colour, with its hot character marked
// again.
void liteunlite(LITEBAR* lb) {
  const LITEITEM* item = lb->current;
  const std::uint16_t attr =
      (item->flags & item_unavailable) != 0 ? lb->unavail_attr : lb->normal_attr;
  screen_text(item->x, item->y, item->text, static_cast<std::uint8_t>(attr), item->hotpos,
              static_cast<std::uint8_t>(lb->hot_attr), 0, 0);
}

// The highlighted item is drawn without a hot character, since -1 is passed as its position.
void litehilite(LITEBAR* lb) {
  const LITEITEM* item = lb->current;
  const std::uint16_t attr =
      (item->flags & item_unavailable) != 0 ? lb->unavail_hilite_attr : lb->hilite_attr;
  screen_text(item->x, item->y, item->text, static_cast<std::uint8_t>(attr), -1, 0, 0, 0);
}

void litemessage(LITEBAR* lb, std::int16_t oldlen) {
  const LITEITEM* item = lb->current;
  const std::int16_t len = message_length(item);
  // The amount by which the old message was longer is passed as the wipe count in the normal
  // colour, so no leftover text remains; an old 12 and a new 5 give 7.
  const long wipe = oldlen > len ? oldlen - len : 0;
  screen_text(lb->msg_x, lb->msg_y, item->message, static_cast<std::uint8_t>(lb->msg_attr), -1, 0,
              wipe, static_cast<std::uint8_t>(lb->normal_attr));
}

// The old message is measured before current changes, since litemessage reads only the new item.
void changelitebar(LITEBAR* lb, LITEITEM* item) {
  liteunlite(lb);
  const std::int16_t oldlen = message_length(lb->current);
  lb->current = item;
  litehilite(lb);
  litemessage(lb, oldlen);
}

}  // namespace qorn
