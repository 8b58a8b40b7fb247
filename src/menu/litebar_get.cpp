// Running a light-bar menu: show it, move the bar on the keys, close as the options say.
#include <qorn/console.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

namespace {

// Maps an arrow key to the current item's link for that direction; every other key reads the down
// link, so only the four arrows are passed in. A nullptr result means the bar stays where it is.
LITEITEM* arrow_link(const LITEITEM* item, std::int16_t key) {
  switch (key) {
    case key_left:
      return item->left;
    case key_right:
      return item->right;
    case key_up:
      return item->up;
    default:
      return item->down;
  }
}

// The item whose hot character is key, or nullptr.
LITEITEM* hot_item(const LITEBAR* lb, std::int16_t key) {
  LITEITEM* item = lb->first;
  // Taking count steps from first visits each item of the ring once, so the search ends even
  // though the ring has no null link.
  for (std::int16_t i = 0; i < lb->count; ++i, item = item->next) {
    if (hot_key(item->hotchar, lb->flags) == key) return item;
  }
  return nullptr;
}

bool is_exit_key(const LITEBAR* lb, std::int16_t key) {
  for (const LITEKEY* k = lb->keys; k != nullptr; k = k->next) {
    if (fold_key(k->key, lb->flags) == key) return true;
  }
  return false;
}

// Reads keys until one ends the run; returns the run's result.
std::int16_t run(LITEBAR* lb) {
  for (;;) {
    const std::int16_t key = wait_key(lb->flags);
    switch (key) {
      case key_left:
      case key_right:
      case key_up:
      case key_down:
        if (LITEITEM* to = arrow_link(lb->current, key); to != nullptr) changelitebar(lb, to);
        continue;
      case key_enter:
        // Enter on an unavailable item is ignored and the loop waits for another key, unless
        // opt_skip_unavail is set.
        if ((lb->current->flags & item_unavailable) != 0 && (lb->flags & opt_skip_unavail) == 0) {
          continue;
        }
        return lb->current->number;
      case key_escape:
        return 0;
      default:
        // Hot characters are tried before exit keys, so a key that is both picks the item.
        if (LITEITEM* item = hot_item(lb, key); item != nullptr) {
          if (item != lb->current) changelitebar(lb, item);
          return item->number;
        }
        // An exit key returns 1000 plus its code; for example, key 59 gives 1059.
        if (is_exit_key(lb, key)) return static_cast<std::int16_t>(key + 1000);
        continue;
    }
  }
}

}  // namespace

std::int16_t litebar_get(LITEBAR* lb) {
  TEXTSTATE caller{};
  pc::gettextinfo(&caller);
  // The flags are copied because a close under opt_free releases lb, and the tests after the run
  // read only this copy.
  const std::uint16_t flags = lb->flags;
  if ((flags & opt_keep_cursor) == 0) cursor_off();
  pc::window(lb->left, lb->top, lb->right, lb->bottom);
  // Only the first run saves the text state into lb->state and shows the prepared picture, then
  // clears the bit so later runs skip both.
  if ((lb->fresh & 1) != 0) {
    pc::gettextinfo(&lb->state);
    pc::puttext(lb->left, lb->top, lb->right, lb->bottom, lb->image);
    lb->fresh &= static_cast<std::uint8_t>(~1u);
  }

  const std::int16_t result = run(lb);

  // The menu closes after any key under opt_close, or after Escape (result 0) under opt_close_esc.
  if ((flags & opt_close) != 0 || (result == 0 && (flags & opt_close_esc) != 0)) {
    if ((flags & opt_restore) != 0)
      pc::puttext(lb->left, lb->top, lb->right, lb->bottom, lb->saved);
    settextinfo(&lb->state);
    if ((flags & opt_keep_cursor) == 0) cursor_on();
    if ((flags & opt_free) != 0) litebar_free(lb);
  } else if ((flags & opt_cursor_on) != 0) {
    cursor_on();
  }
  // The caller's own text state is put back whether or not the menu closed.
  settextinfo(&caller);
  return result;
}

}  // namespace qorn
