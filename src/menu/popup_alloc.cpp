// Building a pop-up menu: one entry on every interior row, each selectable item with its
// own copy of its text cut or filled to the interior; the rest is the engine's
// (menu_build.cpp).
#include <cstring>

#include <qorn/menu.h>

#include "menu/menu_engine.h"

namespace qorn {

using namespace menu_detail;

namespace {

// A copy of text exactly width characters long, cut or filled up with blanks, and a 0;
// nullptr when there is no memory for it.
char* interior_copy(const char* text, long width) {
  auto* copy = static_cast<char*>(menu_calloc(static_cast<std::size_t>(width) + 1));
  if (copy == nullptr) return nullptr;
  const long len = static_cast<long>(std::strlen(text));
  std::memset(copy, ' ', static_cast<std::size_t>(width));
  std::memcpy(copy, text, static_cast<std::size_t>(len < width ? len : width));
  return copy;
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
  const ItemColours colours{normal_attr,         hot_attr, hilite_attr, unavail_attr,
                            unavail_hilite_attr, text_attr};
  POPUP* pm = new_menu<POPUP>(Box{left, top, right, bottom}, colours, flags);
  if (pm == nullptr) return nullptr;

  const Picture pic = menu_picture(*pm);
  // Unlike the light bar's, this frame keeps frame_attr with or without a title. Every
  // interior cell is drawn again below, row by row.
  const auto edge = static_cast<std::uint8_t>(frame_attr);
  if (!picture_frame(pic, frame, title, placement, edge, edge,
                     static_cast<std::uint8_t>(title_attr),
                     static_cast<std::uint8_t>(normal_attr))) {
    return build_failure(pm, 4);
  }

  const long inner = pic.w > 2 ? pic.w - 2 : 0;  // the interior's width
  for (int i = 0; i < pic.h - 2; ++i) {
    Entry<POPUP> entry{};
    if (!add_entry(pm, colours, item_flags[i], texts[i], hot[i], initial, entry)) {
      return build_failure(pm, 5);
    }
    if (POPITEM* item = entry.node; item != nullptr) {
      item->text = interior_copy(texts[i], inner);
      if (item->text == nullptr) return build_failure(pm, 6);
      item->row = static_cast<std::int16_t>(i + 1);
    }
    picture_row(pic, static_cast<long>(i + 1) * pic.w + 1, texts[i], inner, entry.attr,
                entry.hotpos, static_cast<std::uint8_t>(hot_attr));
  }
  if (!finish_items(pm)) return build_failure(pm, 7);
  return pm;
}

}  // namespace qorn
