// sornik: a two-row light-bar menu of six items; prints each result until Escape.
#include "program_info.h"

#include <cstdint>

#include <qorn.h>
#include <qorn/pc/conio.h>

namespace {

// Each item's hot key is the letter at its hot index in the text: index 1 for most items, and 3
// for " moVe ", whose V chooses it.
const char* const texts[6] = {" Dial ", " Manual ", " Add ", " Edit ", " moVe ", " Kill "};
// The items sit in three columns of two rows: x offsets 0, 8 and 14 place the columns, and y
// offsets 0 and 1 place the rows.
const std::int16_t x_offsets[6] = {0, 0, 8, 8, 14, 14};
const std::int16_t y_offsets[6] = {0, 1, 0, 1, 0, 1};
const std::int16_t hot[6] = {1, 1, 1, 1, 3, 1};
// Left and Right wrap round the columns: from item 0 Left goes to 4, and from item 4 Right goes
// back to 0.
const std::int16_t left_links[6] = {4, 5, 0, 1, 2, 3};
const std::int16_t right_links[6] = {2, 3, 4, 5, 0, 1};
// Up and Down share one table, because with two rows each key just swaps an item with the other
// one in its column.
const std::int16_t up_links[6] = {1, 0, 3, 2, 5, 4};
const std::int16_t down_links[6] = {1, 0, 3, 2, 5, 4};
constexpr std::uint8_t item = qorn::MENU_ITEM_SELECTABLE;
const std::uint8_t flags[6] = {item, item, item, item, item, item};
const char* const messages[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
// Per the help text, Alt-Q makes litebar_get return 1272 while the menu stays open.
const std::int16_t exit_keys[1] = {qorn::keys::alt('q')};

// Escape closes the menu, puts the screen back and releases the menu; hot keys in either
// case.
constexpr std::uint16_t options = qorn::MENU_RESTORE_SCREEN | qorn::MENU_ANY_CASE |
                                  qorn::MENU_FREE_ON_CLOSE | qorn::MENU_CLOSE_ON_ESCAPE;

}  // namespace

const char* const help_text =
    "Usage: sornik\n"
    "A light-bar menu of six items in three columns on the terminal's 80x25 screen.\n"
    "Each choice prints its number at the bottom right (k =    1 to k =    6).\n"
    "\n"
    "Keys: Left, Right (wrapping round), Up, Down move the bar; D, M, A, E, V, K\n"
    "choose Dial, Manual, Add, Edit, moVe, Kill; Enter chooses the item under the\n"
    "bar; Alt-Q prints k = 1272 and the menu goes on; Esc prints k =    0 and ends.\n"
    "Exit status 0; 130 after Ctrl-C; 1 without a terminal.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "sornik", help_text);
  qorn::LITEBAR* lh =
      qorn::litebar_alloc(1, 10, 80, 11, nullptr, nullptr, 0, 6, texts, left_links, right_links,
                          up_links, down_links, hot, flags, x_offsets, y_offsets, messages, 1, 1, 1,
                          exit_keys, 0, 0, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 0x4F, 1, options);
  // When the build fails there is no menu to show, so the library's error number is printed
  // instead.
  if (lh == nullptr) {
    qorn::pc::dos_printf("lh == NULL    (litebarerrno = %d)\n", qorn::litebarerrno);
    return 0;
  }
  // The build saved rows 10 and 11 first, so they come back when the menu closes.
  qorn::pc::clrscr();
  std::int16_t k = 0;
  // Each pass prints what litebar_get returned. Escape gives 0, which ends the loop, and lh is not
  // used after that because the menu frees itself on close.
  do {
    k = qorn::litebar_get(lh);
    qorn::gotohv(60, 22);
    qorn::pc::dos_printf("k = %4d", k);
  } while (k != 0);
  return 0;
}
