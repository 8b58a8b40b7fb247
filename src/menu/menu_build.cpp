// What the two menu builders share: the record with its pictures, the numbered ring of
// selectable items, and failing with everything released.
#include <cstring>

#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_engine.h"

namespace qorn::menu_detail {

namespace {

template <class Menu>
std::int16_t& build_error() {
  if constexpr (is_popup<Menu>) {
    return popuperrno;
  } else {
    return litebarerrno;
  }
}

// Puts item at the end of m's ring of selectable items, numbered after the last one.
template <class Menu>
void append_to_ring(Menu* m, ItemOf<Menu>* item) {
  if (m->first == nullptr) {
    item->number = 1;
    item->next = item;
    item->prev = item;
    m->first = item;
  } else {
    ItemOf<Menu>* last = m->first->prev;
    item->number = static_cast<std::int16_t>(last->number + 1);
    item->prev = last;
    item->next = m->first;
    last->next = item;
    m->first->prev = item;
  }
  ++m->count;
}

}  // namespace

template <class Menu>
Menu* build_failure(Menu* m, std::int16_t code) {
  free_menu(m);
  build_error<Menu>() = code;
  return nullptr;
}

template <class Menu>
Menu* new_menu(const Box& box, const ItemColours& colours, std::uint16_t flags) {
  auto* m = static_cast<Menu*>(menu_calloc(sizeof(Menu)));
  if (m == nullptr) return build_failure<Menu>(nullptr, 1);
  const int w = box.right - box.left + 1;
  const int h = box.bottom - box.top + 1;
  m->saved = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (m->saved == nullptr) return build_failure(m, 2);
  m->image = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (m->image == nullptr) return build_failure(m, 3);
  if (w > 0 && h > 0) pc::gettext(box.left, box.top, box.right, box.bottom, m->saved);

  m->left = box.left;
  m->top = box.top;
  m->right = box.right;
  m->bottom = box.bottom;
  m->normal_attr = colours.normal;
  m->hot_attr = colours.hot;
  m->hilite_attr = colours.hilite;
  m->unavail_attr = colours.unavail;
  m->unavail_hilite_attr = colours.unavail_hilite;
  m->flags = flags;
  m->count = 0;
  m->first = nullptr;
  m->current = nullptr;
  m->fresh = picture_not_shown;
  return m;
}

template <class Menu>
bool add_entry(Menu* m, const ItemColours& colours, std::uint8_t item_flags, const char* text,
               std::int16_t hot, std::int16_t initial, Entry<Menu>& entry) {
  const bool unavailable = (item_flags & MENU_ITEM_UNAVAILABLE) != 0;
  entry.node = nullptr;
  std::uint16_t attr = unavailable ? colours.unavail : colours.text;
  if (isHiliteable(item_flags, m->flags) != 0) {
    auto* item = static_cast<ItemOf<Menu>*>(menu_calloc(sizeof(ItemOf<Menu>)));
    if (item == nullptr) return false;
    append_to_ring(m, item);
    item->flags = item_flags;
    const long len = static_cast<long>(std::strlen(text));
    // A hot position equal to the length names the terminating 0: no key matches it.
    item->hotchar = hot >= 0 && hot <= len ? text[hot] : '\0';
    item->hotpos = static_cast<std::int8_t>(hot);
    if (m->count == initial) {
      m->current = item;
      attr = unavailable ? colours.unavail_hilite : colours.hilite;
    } else {
      attr = unavailable ? colours.unavail : colours.normal;
    }
    entry.node = item;
  }
  entry.attr = static_cast<std::uint8_t>(attr);
  // The item under the bar shows no separate hot character. The test is on the count
  // alone, so it also holds for plain entries while the count still equals initial.
  entry.hotpos = m->count == initial ? -1 : hot;
  return true;
}

template <class Menu>
bool finish_items(Menu* m) {
  if (m->count == 0) return false;
  if (m->current == nullptr) m->current = m->first;
  return true;
}

// The two menus, built from litebar_alloc.cpp and popup_alloc.cpp.
template LITEBAR* new_menu<LITEBAR>(const Box&, const ItemColours&, std::uint16_t);
template POPUP* new_menu<POPUP>(const Box&, const ItemColours&, std::uint16_t);
template LITEBAR* build_failure(LITEBAR*, std::int16_t);
template POPUP* build_failure(POPUP*, std::int16_t);
template bool add_entry(LITEBAR*, const ItemColours&, std::uint8_t, const char*, std::int16_t,
                        std::int16_t, Entry<LITEBAR>&);
template bool add_entry(POPUP*, const ItemColours&, std::uint8_t, const char*, std::int16_t,
                        std::int16_t, Entry<POPUP>&);
template bool finish_items(LITEBAR*);
template bool finish_items(POPUP*);

}  // namespace qorn::menu_detail
