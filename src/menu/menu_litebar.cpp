// The light-bar menu in one call: build, run once, release.
#include <qorn/menu.h>

namespace qorn {

// Returns -1 when the build fails; otherwise the run's result: the chosen item's number, 0 for
// Escape, or 1000 plus an exit key's code.
std::int16_t menu_litebar(
    std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom, const char* frame,
    const char* title, std::int16_t placement, std::int16_t n, const char* const* texts,
    const std::int16_t* left_links, const std::int16_t* right_links, const std::int16_t* up_links,
    const std::int16_t* down_links, const std::int16_t* hot, const std::uint8_t* item_flags,
    const std::int16_t* x_offsets, const std::int16_t* y_offsets, const char* const* messages,
    std::int16_t msg_x, std::int16_t msg_y, std::int16_t key_count, const std::int16_t* exit_keys,
    std::uint16_t frame_attr, std::uint16_t title_attr, std::uint16_t normal_attr,
    std::uint16_t hot_attr, std::uint16_t hilite_attr, std::uint16_t unavail_attr,
    std::uint16_t unavail_hilite_attr, std::uint16_t text_attr, std::uint16_t msg_attr,
    std::int16_t initial, std::uint16_t flags) {
  // The menu is released below in every case; a close under 0x2000 would release it twice.
  const auto options = static_cast<std::uint16_t>(
      (flags | MENU_CLOSE_ALWAYS | MENU_RESTORE_SCREEN | MENU_ANY_CASE) & ~MENU_FREE_ON_CLOSE);
  // The caller's flags are replaced by options, so the menu always closes, restores the screen
  // under it and compares keys without regard to case.
  LITEBAR* lb = litebar_alloc(
      left, top, right, bottom, frame, title, placement, n, texts, left_links, right_links,
      up_links, down_links, hot, item_flags, x_offsets, y_offsets, messages, msg_x, msg_y,
      key_count, exit_keys, frame_attr, title_attr, normal_attr, hot_attr, hilite_attr,
      unavail_attr, unavail_hilite_attr, text_attr, msg_attr, initial, options);
  // -1 keeps a failed build apart from Escape's 0.
  if (lb == nullptr) return -1;
  const std::int16_t result = litebar_get(lb);
  // Because options lacks the free-on-close bit, the run never releases lb, and this call is its
  // only release.
  litebar_free(lb);
  return result;
}

}  // namespace qorn
