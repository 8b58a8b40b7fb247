// Building a pop-up menu: the saved screen, the prepared picture and the ring of
// selectable items, each with its own copy of its text cut or filled to the interior.
#include <cstring>

#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

namespace {

POPUP* fail(POPUP* pm, std::int16_t code) {
  popup_free(pm);
  popuperrno = code;
  return nullptr;
}

}  // namespace

POPUP* popup_alloc(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                   const char* frame, const char* title, std::int16_t placement,
                   const char* const* texts, const std::int16_t* hot,
                   const std::uint8_t* item_flags, std::uint16_t frame_attr,
                   std::uint16_t title_attr, std::uint16_t normal_attr, std::uint16_t hot_attr,
                   std::uint16_t hilite_attr, std::uint16_t unavail_attr,
                   std::uint16_t unavail_hilite_attr, std::uint16_t text_attr, std::int16_t initial,
                   std::uint16_t flags) {
  auto* pm = static_cast<POPUP*>(menu_calloc(sizeof(POPUP)));
  if (pm == nullptr) return fail(nullptr, 1);
  const int w = right - left + 1;
  const int h = bottom - top + 1;
  pm->saved = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (pm->saved == nullptr) return fail(pm, 2);
  pm->image = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (pm->image == nullptr) return fail(pm, 3);
  if (w > 0 && h > 0) pc::gettext(left, top, right, bottom, pm->saved);

  pm->left = left;
  pm->top = top;
  pm->right = right;
  pm->bottom = bottom;
  pm->normal_attr = normal_attr;
  pm->hot_attr = hot_attr;
  pm->hilite_attr = hilite_attr;
  pm->unavail_attr = unavail_attr;
  pm->unavail_hilite_attr = unavail_hilite_attr;
  pm->flags = flags;
  pm->count = 0;
  pm->first = nullptr;
  pm->current = nullptr;
  pm->fresh = 1;

  const Picture pic{pm->image, w, h};
  const auto fa = static_cast<std::uint8_t>(frame_attr);
  if (!picture_top_row(pic, frame, title, placement, fa, fa,
                       static_cast<std::uint8_t>(title_attr))) {
    return fail(pm, 4);
  }

  const long inner = w > 2 ? w - 2 : 0;  // interior width
  POPITEM* last = nullptr;
  for (int i = 0; i < h - 2; ++i) {
    const long row = static_cast<long>(i + 1) * w;
    picture_put(pic, row, frame[7], fa);
    const bool unavailable = (item_flags[i] & item_unavailable) != 0;
    std::uint16_t attr = unavailable ? unavail_attr : text_attr;
    const long len = static_cast<long>(std::strlen(texts[i]));
    if (isHiliteable(item_flags[i], flags) != 0) {
      auto* item = static_cast<POPITEM*>(menu_calloc(sizeof(POPITEM)));
      if (item == nullptr) return fail(pm, 5);
      if (last == nullptr) {
        pm->first = item;
      } else {
        last->next = item;
        item->prev = last;
      }
      item->number = static_cast<std::int16_t>(last == nullptr ? 1 : last->number + 1);
      last = item;
      ++pm->count;
      if (pm->count == initial) {
        pm->current = item;
        attr = unavailable ? unavail_hilite_attr : hilite_attr;
      } else {
        attr = unavailable ? unavail_attr : normal_attr;
      }
      item->text = static_cast<char*>(menu_calloc(static_cast<std::size_t>(inner) + 1));
      if (item->text == nullptr) return fail(pm, 6);
      std::memset(item->text, ' ', static_cast<std::size_t>(inner));
      std::memcpy(item->text, texts[i], static_cast<std::size_t>(len < inner ? len : inner));
      item->row = static_cast<std::int16_t>(i + 1);
      item->flags = item_flags[i];
      item->hotchar = hot[i] >= 0 && hot[i] <= len ? texts[i][hot[i]] : '\0';
      item->hotpos = static_cast<std::int8_t>(hot[i]);
    }
    // The item under the bar shows no separate hot character.
    const long hotpos = pm->count == initial ? -1 : hot[i];
    for (long col = 0; col < inner; ++col) {
      const char c = col < len ? texts[i][col] : ' ';
      const std::uint16_t a = col < len && col == hotpos ? hot_attr : attr;
      picture_put(pic, row + 1 + col, c, static_cast<std::uint8_t>(a));
    }
    if (w >= 2) picture_put(pic, row + w - 1, frame[3], fa);
  }

  if (h >= 2) {
    const long base = static_cast<long>(h - 1) * w;
    picture_put(pic, base, frame[6], fa);
    for (long col = 1; col < w - 1; ++col) picture_put(pic, base + col, frame[5], fa);
    if (w >= 2) picture_put(pic, base + w - 1, frame[4], fa);
  }

  if (pm->count == 0) return fail(pm, 7);
  if (pm->current == nullptr) pm->current = pm->first;
  last->next = pm->first;
  pm->first->prev = last;
  return pm;
}

}  // namespace qorn
