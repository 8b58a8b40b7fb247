// The globals that the field editor shares with the application.
#include <qorn/input.h>

namespace qorn {

std::uint8_t _insertmode = 0;
void (*_idle_get)() = nullptr;
std::int16_t key_status = 0;
std::uint8_t key_extended = 0;
std::uint16_t _cursorinsert = 0;
std::uint16_t _cursoroverwrite = 0;

}  // namespace qorn
