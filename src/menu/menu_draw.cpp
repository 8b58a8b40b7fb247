// Redrawing a running menu: the current item with or without the bar, the light bar's
// message, and the bar's move from one item to another. The menu's window must be the
// text window, as it is while the menu runs.
#include <cstring>

#include <qorn/menu.h>

#include "menu/menu_engine.h"

namespace qorn {

using namespace menu_detail;

namespace {

std::int16_t message_length(const LITEITEM* item) {
  if (item->message == nullptr) return 0;
  return static_cast<std::int16_t>(std::strlen(item->message));
}

}  // namespace

namespace menu_detail {

template <class Menu>
void draw_current(Menu* m, bool under_bar) {
  const ItemOf<Menu>* item = m->current;
  // A light-bar item stands where the caller put it; a pop-up item fills its interior row,
  // so the bar spans the whole interior.
  std::int16_t x = 1;
  std::int16_t y = 1;
  if constexpr (is_popup<Menu>) {
    y = item->row;
  } else {
    x = item->x;
    y = item->y;
  }
  const bool unavailable = (item->flags & MENU_ITEM_UNAVAILABLE) != 0;
  if (under_bar) {
    const std::uint16_t attr = unavailable ? m->unavail_hilite_attr : m->hilite_attr;
    window_write(x, y, item->text, static_cast<std::uint8_t>(attr), -1, 0, 0, 0);
  } else {
    const std::uint16_t attr = unavailable ? m->unavail_attr : m->normal_attr;
    window_write(x, y, item->text, static_cast<std::uint8_t>(attr), item->hotpos,
                 static_cast<std::uint8_t>(m->hot_attr), 0, 0);
  }
}

template <class Menu>
void move_bar(Menu* m, ItemOf<Menu>* to) {
  draw_current(m, false);
  std::int16_t old_message = 0;
  if constexpr (!is_popup<Menu>) old_message = message_length(m->current);
  m->current = to;
  draw_current(m, true);
  // Only light-bar items have messages; the new one wipes what is left of the old.
  if constexpr (!is_popup<Menu>) litemessage(m, old_message);
}

template void move_bar(LITEBAR*, LITEITEM*);
template void move_bar(POPUP*, POPITEM*);

}  // namespace menu_detail

void changelitebar(LITEBAR* lb, LITEITEM* item) {
  move_bar(lb, item);
}

void liteunlite(LITEBAR* lb) {
  draw_current(lb, false);
}

void litehilite(LITEBAR* lb) {
  draw_current(lb, true);
}

void popunlite(POPUP* pm) {
  draw_current(pm, false);
}

void pophilite(POPUP* pm) {
  draw_current(pm, true);
}

void litemessage(LITEBAR* lb, std::int16_t oldlen) {
  const std::int16_t len = message_length(lb->current);
  const long wipe = oldlen > len ? oldlen - len : 0;
  window_write(lb->msg_x, lb->msg_y, lb->current->message, static_cast<std::uint8_t>(lb->msg_attr),
               -1, 0, wipe, static_cast<std::uint8_t>(lb->normal_attr));
}

}  // namespace qorn
