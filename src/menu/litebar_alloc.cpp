// Building a light-bar menu: items where the caller puts them, each with its arrow links
// and message, and the exit keys; the rest is the engine's (menu_build.cpp).
#include <qorn/menu.h>

#include "menu/menu_engine.h"

namespace qorn {

using namespace menu_detail;

namespace {

// The item `steps` positions along the ring from first; -1 stays null.
LITEITEM* ring_step(LITEITEM* first, std::int16_t steps) {
  if (steps == -1) return nullptr;
  LITEITEM* item = first;
  for (std::int16_t i = 0; i < steps; ++i) item = item->next;
  return item;
}

}  // namespace

LITEBAR* litebar_alloc(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
                       const char* frame, const char* title, std::int16_t placement, std::int16_t n,
                       const char* const* texts, const std::int16_t* left_links,
                       const std::int16_t* right_links, const std::int16_t* up_links,
                       const std::int16_t* down_links, const std::int16_t* hot,
                       const std::uint8_t* item_flags, const std::int16_t* x_offsets,
                       const std::int16_t* y_offsets, const char* const* messages,
                       std::int16_t msg_x, std::int16_t msg_y, std::int16_t key_count,
                       const std::int16_t* exit_keys, std::uint16_t frame_attr,
                       std::uint16_t title_attr, std::uint16_t normal_attr, std::uint16_t hot_attr,
                       std::uint16_t hilite_attr, std::uint16_t unavail_attr,
                       std::uint16_t unavail_hilite_attr, std::uint16_t text_attr,
                       std::uint16_t msg_attr, std::int16_t initial, std::uint16_t flags) {
  const ItemColours colours{normal_attr,         hot_attr, hilite_attr, unavail_attr,
                            unavail_hilite_attr, text_attr};
  LITEBAR* lb = new_menu<LITEBAR>(Box{left, top, right, bottom}, colours, flags);
  if (lb == nullptr) return nullptr;
  lb->msg_x = msg_x;
  lb->msg_y = msg_y;
  lb->msg_attr = msg_attr;

  const Picture pic = menu_picture(*lb);
  // Without a title the frame takes the interior's colour; only the corner keeps its own.
  const auto edge = static_cast<std::uint8_t>(placement == 0 ? normal_attr : frame_attr);
  if (!picture_frame(pic, frame != nullptr ? frame : emptystring, title, placement,
                     static_cast<std::uint8_t>(frame_attr), edge,
                     static_cast<std::uint8_t>(title_attr),
                     static_cast<std::uint8_t>(normal_attr))) {
    return build_failure(lb, 4);
  }

  for (std::int16_t i = 0; i < n; ++i) {
    Entry<LITEBAR> entry{};
    if (!add_entry(lb, colours, item_flags[i], texts[i], hot[i], initial, entry)) {
      return build_failure(lb, 5);
    }
    if (LITEITEM* item = entry.node; item != nullptr) {
      item->text = texts[i];
      item->x = static_cast<std::int16_t>(x_offsets[i] + 1);
      item->y = static_cast<std::int16_t>(y_offsets[i] + 1);
      item->message = messages[i];
    }
    // The text runs on into the next row past the box's right edge.
    picture_text(pic, static_cast<long>(y_offsets[i]) * pic.w + x_offsets[i], texts[i], entry.attr,
                 entry.hotpos, static_cast<std::uint8_t>(hot_attr));
  }
  if (!finish_items(lb)) return build_failure(lb, 7);
  if (lb->current->message != nullptr) {
    picture_text(pic, (static_cast<long>(msg_y) - 1) * pic.w + msg_x - 1, lb->current->message,
                 static_cast<std::uint8_t>(msg_attr), -1, 0);
  }

  // Links are positions in the finished ring, so they are resolved only now.
  LITEITEM* item = lb->first;
  for (std::int16_t i = 0; i < n; ++i) {
    if (isHiliteable(item_flags[i], flags) == 0) continue;
    item->left = ring_step(lb->first, left_links[i]);
    item->right = ring_step(lb->first, right_links[i]);
    item->up = ring_step(lb->first, up_links[i]);
    item->down = ring_step(lb->first, down_links[i]);
    item = item->next;
  }

  LITEKEY* tail = nullptr;
  for (std::int16_t i = 0; i < key_count; ++i) {
    auto* key = static_cast<LITEKEY*>(menu_calloc(sizeof(LITEKEY)));
    if (key == nullptr) return build_failure(lb, 8);
    key->key = exit_keys[i];
    if (tail == nullptr) {
      lb->keys = key;
    } else {
      tail->next = key;
    }
    tail = key;
  }
  return lb;
}

}  // namespace qorn
