// Running a menu: the one run loop of both menus (litebar_get, popup_get). It shows the
// picture on the first run, moves the bar on the keys until one ends the run, and closes
// the menu as its option bits say.
#include <qorn/console.h>
#include <qorn/keys.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_engine.h"

namespace qorn {

using namespace menu_detail;

namespace {

// The window that the items' positions are relative to while the menu runs: light-bar
// items may stand anywhere in the box, frame included; pop-up rows fill the interior.
template <class Menu>
void open_window(const Menu& m) {
  if constexpr (is_popup<Menu>) {
    pc::window(m.left + 1, m.top + 1, m.right - 1, m.bottom - 1);
  } else {
    pc::window(m.left, m.top, m.right, m.bottom);
  }
}

// The current item's link for an arrow key: where the bar goes, nullptr for nowhere.
LITEITEM* arrow_link(const LITEITEM* item, std::int16_t key) {
  switch (key) {
    case keys::Left:
      return item->left;
    case keys::Right:
      return item->right;
    case keys::Up:
      return item->up;
    default:
      return item->down;
  }
}

// The keys that move the bar, and how; false for a key that is not one of them (it goes
// on to the hot-key search). The light bar follows the current item's link for each
// arrow, when it has one.
bool move_bar_by_key(LITEBAR* lb, std::int16_t key) {
  if (key != keys::Left && key != keys::Right && key != keys::Up && key != keys::Down) return false;
  if (LITEITEM* to = arrow_link(lb->current, key); to != nullptr) move_bar(lb, to);
  return true;
}

// The pop-up walks its ring: Up and Down stop at the ends unless MENU_WRAP is set; Home and
// End always redraw, even when the bar is already there. Left and Right are no bar keys.
bool move_bar_by_key(POPUP* pm, std::int16_t key) {
  const bool wrap = (pm->flags & MENU_WRAP) != 0;
  switch (key) {
    case keys::Up:
      if (pm->current != pm->first || wrap) move_bar(pm, pm->current->prev);
      return true;
    case keys::Down:
      if (pm->current->next != pm->first || wrap) move_bar(pm, pm->current->next);
      return true;
    case keys::Home:
      move_bar(pm, pm->first);
      return true;
    case keys::End:
      move_bar(pm, pm->first->prev);
      return true;
    default:
      return false;
  }
}

// The first item, going round the ring from `first`, whose hot character is key; nullptr
// for none.
template <class Menu>
ItemOf<Menu>* hot_item(const Menu* m, std::int16_t key) {
  ItemOf<Menu>* item = m->first;
  for (std::int16_t i = 0; i < m->count; ++i, item = item->next) {
    if (hot_char_key(item->hotchar, m->flags) == key) return item;
  }
  return nullptr;
}

bool is_exit_key(const LITEBAR* lb, std::int16_t key) {
  for (const LITEKEY* k = lb->keys; k != nullptr; k = k->next) {
    if (fold_key(k->key, lb->flags) == key) return true;
  }
  return false;
}

// Reads keys until one ends the run: the chosen item's number, 0 for Escape, or (the light
// bar only) 1000 + the code of an exit key.
template <class Menu>
std::int16_t read_choice(Menu* m) {
  for (;;) {
    const std::int16_t key = wait_key(m->flags);
    if (move_bar_by_key(m, key)) continue;
    if (key == keys::Enter) {
      const bool unavailable = (m->current->flags & MENU_ITEM_UNAVAILABLE) != 0;
      if (unavailable && (m->flags & MENU_SKIP_UNAVAILABLE) == 0) continue;
      return m->current->number;
    }
    if (key == keys::Esc) return 0;
    if (ItemOf<Menu>* item = hot_item(m, key); item != nullptr) {
      if (item != m->current) move_bar(m, item);
      return item->number;
    }
    if constexpr (!is_popup<Menu>) {
      if (is_exit_key(m, key)) return static_cast<std::int16_t>(key + 1000);
    }
  }
}

template <class Menu>
std::int16_t run_menu(Menu* m) {
  TEXTSTATE caller{};
  pc::gettextinfo(&caller);
  const std::uint16_t flags = m->flags;  // a close under MENU_FREE_ON_CLOSE releases m
  if ((flags & MENU_KEEP_CURSOR) == 0) cursor_off();
  open_window(*m);
  if ((m->fresh & picture_not_shown) != 0) {
    pc::gettextinfo(&m->state);
    pc::puttext(m->left, m->top, m->right, m->bottom, m->image);
    m->fresh &= static_cast<std::uint8_t>(~picture_not_shown);
  }

  const std::int16_t result = read_choice(m);

  if ((flags & MENU_CLOSE_ALWAYS) != 0 || (result == 0 && (flags & MENU_CLOSE_ON_ESCAPE) != 0)) {
    if ((flags & MENU_RESTORE_SCREEN) != 0)
      pc::puttext(m->left, m->top, m->right, m->bottom, m->saved);
    settextinfo(&m->state);
    if ((flags & MENU_KEEP_CURSOR) == 0) cursor_on();
    if ((flags & MENU_FREE_ON_CLOSE) != 0) free_menu(m);
    // A closed pop-up leaves the console in the text state of its first display, its
    // interior as the window; the light bar gives its caller back its own state.
    if constexpr (!is_popup<Menu>) settextinfo(&caller);
    return result;
  }
  if ((flags & MENU_CURSOR_ON) != 0) cursor_on();
  settextinfo(&caller);
  return result;
}

}  // namespace

std::int16_t litebar_get(LITEBAR* lb) {
  return run_menu(lb);
}

std::int16_t popup_get(POPUP* pm) {
  return run_menu(pm);
}

}  // namespace qorn
