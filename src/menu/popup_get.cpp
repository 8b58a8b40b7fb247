// Running a pop-up menu: show it, move the bar on the keys, close as the options say.
#include <qorn/console.h>
#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

namespace {

// The old item must be unlit before current changes, since popunlite draws whatever current is.
void move_bar(POPUP* pm, POPITEM* to) {
  popunlite(pm);
  pm->current = to;
  pophilite(pm);
}

// Walks count items from first and returns the first whose hot_key matches, or nullptr when none
// does.
POPITEM* hot_item(const POPUP* pm, std::int16_t key) {
  POPITEM* item = pm->first;
  for (std::int16_t i = 0; i < pm->count; ++i, item = item->next) {
    if (hot_key(item->hotchar, pm->flags) == key) return item;
  }
  return nullptr;
}

// Reads keys until one ends the run; returns the run's result.
std::int16_t run(POPUP* pm) {
  const bool wrap = (pm->flags & opt_wrap) != 0;
  for (;;) {
    const std::int16_t key = wait_key(pm->flags);
    switch (key) {
      case key_up:
        // The bar stops at the first item unless wrapping is on; the first item's prev is the
        // last.
        if (pm->current != pm->first || wrap) move_bar(pm, pm->current->prev);
        continue;
      case key_down:
        if (pm->current->next != pm->first || wrap) move_bar(pm, pm->current->next);
        continue;
      case key_home:
        move_bar(pm, pm->first);
        continue;
      case key_end:
        // In the ring, first->prev is the last item.
        move_bar(pm, pm->first->prev);
        continue;
      case key_enter:
        // Enter on an unavailable item is ignored unless opt_skip_unavail is set.
        if ((pm->current->flags & item_unavailable) != 0 && (pm->flags & opt_skip_unavail) == 0) {
          continue;
        }
        return pm->current->number;
      case key_escape:
        // Escape yields 0, which popup_get reads as the escape case for opt_close_esc.
        return 0;
      default:
        // A hot key ends the run at once, moving the bar onto its item first.
        if (POPITEM* item = hot_item(pm, key); item != nullptr) {
          if (item != pm->current) move_bar(pm, item);
          return item->number;
        }
        continue;
    }
  }
}

}  // namespace

// The caller's text state is saved first, so that a menu which stays open can give it back.
std::int16_t popup_get(POPUP* pm) {
  TEXTSTATE caller{};
  pc::gettextinfo(&caller);
  const std::uint16_t flags = pm->flags;
  if ((flags & opt_keep_cursor) == 0) cursor_off();
  pc::window(pm->left + 1, pm->top + 1, pm->right - 1, pm->bottom - 1);
  // Only on the first display is pm->state taken, with the interior as window, and the image put
  // up. Clearing bit 0 keeps later calls from drawing it again.
  if ((pm->fresh & 1) != 0) {
    pc::gettextinfo(&pm->state);
    pc::puttext(pm->left, pm->top, pm->right, pm->bottom, pm->image);
    pm->fresh &= static_cast<std::uint8_t>(~1u);
  }

  const std::int16_t result = run(pm);

  // The menu closes on opt_close, or on escape (result 0) with opt_close_esc.
  if ((flags & opt_close) != 0 || (result == 0 && (flags & opt_close_esc) != 0)) {
    // The console keeps the state of the first display, the interior as text window.
    if ((flags & opt_restore) != 0)
      pc::puttext(pm->left, pm->top, pm->right, pm->bottom, pm->saved);
    settextinfo(&pm->state);
    if ((flags & opt_keep_cursor) == 0) cursor_on();
    // pm is gone after this; flags was copied beforehand so nothing reads pm afterwards.
    if ((flags & opt_free) != 0) popup_free(pm);
  } else {
    if ((flags & opt_cursor_on) != 0) cursor_on();
    // The menu stays on screen and the caller's window and colours come back.
    settextinfo(&caller);
  }
  return result;
}

}  // namespace qorn
