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
const std::uint8_t flags[9] = {4, 4, 4, 1, 1, 1, 2, 1, 4};

}  // namespace

int main() {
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
