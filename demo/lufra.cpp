// lufra: a pop-up upload menu; prints the number of each choice until Escape.
#include "program_info.h"

#include <cstdint>

#include <qorn.h>

namespace {

// The program keeps its own copy of the double-line frame.
const char frame[11] = {'\xC9', '\xCD', '\xBB', '\xBA', '\xBC', '\xCD',
                        '\xC8', '\xBA', '\0',   '\xB9', '\xCC'};

const char* const texts[9] = {"",        " Protocol", "",       " Xmodem", " Ymodem",
                              " Zmodem", " Disabled", " Other", ""};
const std::int16_t hot[9] = {-1, -1, -1, 1, 1, 1, -1, -1, -1};
const std::uint8_t flags[9] = {4, 4, 4, 1, 1, 1, 2, 1, 4};

}  // namespace

const char* const help_text =
    "Usage: lufra\n"
    "A pop-up menu (\"Upload\") on the terminal's 80x25 screen. Each choice prints its\n"
    "number at the bottom right (k =  1 to k =  4); Esc prints k =  0 and ends.\n"
    "\n"
    "Keys: Up, Down (wrapping round), Home, End move the bar; X, Y, Z choose Xmodem,\n"
    "Ymodem, Zmodem at once; Enter chooses the item under the bar; Esc ends.\n"
    "Exit status 0; 130 after Ctrl-C; 1 without a terminal.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "lufra", help_text);
  qorn::POPUP* ph = qorn::popup_alloc(8, 4, 25, 14, frame, "Upload", 2, texts, hot, flags, 0x1F,
                                      0x0C, 0x0E, 0x0C, 0x79, 0x03, 0x30, 0x0A, 1, 0x4027);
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
