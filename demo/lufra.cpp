// lufra: a pop-up upload menu; prints the number of each choice until Escape.
#include <cstdint>

#include <qorn.h>

namespace {

// The program keeps its own copy of the double-line frame.
const char frame[11] = {'\xC9', '\xCD', '\xBB', '\xBA', '\xBC', '\xCD',
                        '\xC8', '\xBA', '\0',   '\xB9', '\xCC'};

const char* const texts[9] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                              " Zmodem", " Disabled", " Other", ""};
const std::int16_t hot[9] = {-1, -1, -1, 1, 1, 1, -1, -1, -1};
constexpr std::uint8_t plain = qorn::MENU_ITEM_PLAIN;
constexpr std::uint8_t item = qorn::MENU_ITEM_SELECTABLE;
constexpr std::uint8_t unavailable = qorn::MENU_ITEM_UNAVAILABLE;
const std::uint8_t flags[9] = {plain, plain, plain, item, item, item, unavailable, item, plain};

// Wrap-around, unavailable items skipped, the screen back and Escape closing the menu,
// hot keys in either case.
constexpr std::uint16_t options = qorn::MENU_WRAP | qorn::MENU_SKIP_UNAVAILABLE |
                                  qorn::MENU_RESTORE_SCREEN | qorn::MENU_ANY_CASE |
                                  qorn::MENU_CLOSE_ON_ESCAPE;

}  // namespace

int main() {
  qorn::POPUP* ph = qorn::popup_alloc(8, 4, 25, 14, frame, "Upload", 2, texts, hot, flags, 0x1F,
                                      0x0C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, options);
  if (ph == nullptr) {
    qorn::pc::dos_printf("ph == NULL  (popuperrno = %d)\n", qorn::popuperrno);
    return 0;
  }
  std::int16_t k = 0;
  do {
    k = qorn::popup_get(ph);
    qorn::gotohv(60, 22);
    qorn::pc::dos_printf("k = %2d", k);
  } while (k != 0);
  qorn::popup_free(ph);
  return 0;
}
