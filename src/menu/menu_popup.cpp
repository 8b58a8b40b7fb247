// The pop-up menu in one call: build, run once, release.
#include <qorn/menu.h>

namespace qorn {

std::int16_t menu_popup(std::int16_t left, std::int16_t top, std::int16_t right,
                        std::int16_t bottom, const char* frame, const char* title,
                        std::int16_t placement, const char* const* texts, const std::int16_t* hot,
                        const std::uint8_t* item_flags, std::uint16_t frame_attr,
                        std::uint16_t title_attr, std::uint16_t normal_attr, std::uint16_t hot_attr,
                        std::uint16_t hilite_attr, std::uint16_t unavail_attr,
                        std::uint16_t unavail_hilite_attr, std::uint16_t text_attr,
                        std::int16_t initial, std::uint16_t flags) {
  // The menu is released below in every case; a close under 0x2000 would release it twice.
  const auto options = static_cast<std::uint16_t>(
      (flags | MENU_CLOSE_ALWAYS | MENU_RESTORE_SCREEN | MENU_ANY_CASE | MENU_WRAP) &
      ~MENU_FREE_ON_CLOSE);
  POPUP* pm = popup_alloc(left, top, right, bottom, frame, title, placement, texts, hot, item_flags,
                          frame_attr, title_attr, normal_attr, hot_attr, hilite_attr, unavail_attr,
                          unavail_hilite_attr, text_attr, initial, options);
  if (pm == nullptr) return -1;
  const std::int16_t result = popup_get(pm);
  popup_free(pm);
  return result;
}

}  // namespace qorn
