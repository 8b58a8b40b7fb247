// Building a light-bar menu: the saved screen, the prepared picture, the ring of
// selectable items with their arrow links, and the exit keys.
#include <cstring>

#include <qorn/menu.h>
#include <qorn/pc/conio.h>

#include "menu/menu_internal.h"

namespace qorn {

using namespace menu_detail;

namespace {

LITEBAR* fail(LITEBAR* lb, std::int16_t code) {
  litebar_free(lb);
  litebarerrno = code;
  return nullptr;
}

// The frame of the box, title line included; false for a bad placement.
bool draw_frame(const Picture& pic, const char* frame, const char* title, std::int16_t placement,
                std::uint8_t frame_attr, std::uint8_t title_attr, std::uint8_t normal_attr) {
  // Without a title the frame takes the interior's colour; only the corner keeps its own.
  const std::uint8_t edge = placement == 0 ? normal_attr : frame_attr;
  if (!picture_top_row(pic, frame, title, placement, frame_attr, edge, title_attr)) return false;
  const long w = pic.w;
  for (long row = 1; row < pic.h - 1; ++row) {
    picture_put(pic, row * w, frame[7], edge);
    for (long col = 1; col < w - 1; ++col) picture_put(pic, row * w + col, ' ', normal_attr);
    if (w >= 2) picture_put(pic, row * w + w - 1, frame[3], edge);
  }
  if (pic.h >= 2) {
    const long base = (pic.h - 1) * w;
    picture_put(pic, base, frame[6], edge);
    for (long col = 1; col < w - 1; ++col) picture_put(pic, base + col, frame[5], edge);
    if (w >= 2) picture_put(pic, base + w - 1, frame[4], edge);
  }
  return true;
}

// The item steps positions along the ring from first; -1 stays null.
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
  auto* lb = static_cast<LITEBAR*>(menu_calloc(sizeof(LITEBAR)));
  if (lb == nullptr) return fail(nullptr, 1);
  const int w = right - left + 1;
  const int h = bottom - top + 1;
  lb->saved = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (lb->saved == nullptr) return fail(lb, 2);
  lb->image = static_cast<std::uint8_t*>(menu_calloc(picture_bytes(w, h)));
  if (lb->image == nullptr) return fail(lb, 3);
  if (w > 0 && h > 0) pc::gettext(left, top, right, bottom, lb->saved);

  lb->left = left;
  lb->top = top;
  lb->right = right;
  lb->bottom = bottom;
  lb->msg_x = msg_x;
  lb->msg_y = msg_y;
  lb->normal_attr = normal_attr;
  lb->hot_attr = hot_attr;
  lb->hilite_attr = hilite_attr;
  lb->unavail_attr = unavail_attr;
  lb->unavail_hilite_attr = unavail_hilite_attr;
  lb->msg_attr = msg_attr;
  lb->flags = flags;
  lb->count = 0;
  lb->first = nullptr;
  lb->current = nullptr;
  lb->fresh = 1;

  const Picture pic{lb->image, w, h};
  const char* f = frame != nullptr ? frame : emptystring;
  if (!draw_frame(pic, f, title, placement, static_cast<std::uint8_t>(frame_attr),
                  static_cast<std::uint8_t>(title_attr), static_cast<std::uint8_t>(normal_attr))) {
    return fail(lb, 4);
  }

  LITEITEM* last = nullptr;
  for (std::int16_t i = 0; i < n; ++i) {
    const bool unavailable = (item_flags[i] & item_unavailable) != 0;
    std::uint16_t attr = unavailable ? unavail_attr : text_attr;
    if (isHiliteable(item_flags[i], flags) != 0) {
      auto* item = static_cast<LITEITEM*>(menu_calloc(sizeof(LITEITEM)));
      if (item == nullptr) return fail(lb, 5);
      if (last == nullptr) {
        lb->first = item;
      } else {
        last->next = item;
        item->prev = last;
      }
      item->number = static_cast<std::int16_t>(last == nullptr ? 1 : last->number + 1);
      last = item;
      ++lb->count;
      if (lb->count == initial) {
        lb->current = item;
        attr = unavailable ? unavail_hilite_attr : hilite_attr;
      } else {
        attr = unavailable ? unavail_attr : normal_attr;
      }
      item->text = texts[i];
      item->x = static_cast<std::int16_t>(x_offsets[i] + 1);
      item->y = static_cast<std::int16_t>(y_offsets[i] + 1);
      item->flags = item_flags[i];
      const long len = static_cast<long>(std::strlen(texts[i]));
      item->hotchar = hot[i] >= 0 && hot[i] <= len ? texts[i][hot[i]] : '\0';
      item->hotpos = static_cast<std::int8_t>(hot[i]);
      item->message = messages[i];
    }
    // The item under the bar shows no separate hot character; the test is on the count
    // alone, so it also holds for plain items while the count still equals initial.
    const long hotpos = lb->count == initial ? -1 : hot[i];
    picture_text(pic, static_cast<long>(y_offsets[i]) * w + x_offsets[i], texts[i],
                 static_cast<std::uint8_t>(attr), hotpos, static_cast<std::uint8_t>(hot_attr));
  }

  if (lb->count == 0) return fail(lb, 7);
  if (lb->current == nullptr) lb->current = lb->first;
  if (lb->current->message != nullptr) {
    picture_text(pic, (static_cast<long>(msg_y) - 1) * w + msg_x - 1, lb->current->message,
                 static_cast<std::uint8_t>(msg_attr), -1, 0);
  }

  last->next = lb->first;
  lb->first->prev = last;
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
    if (key == nullptr) return fail(lb, 8);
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
