// The registers the mouse functions last read.
#include <qorn/mouse.h>

namespace qorn {

std::int16_t _mouse1 = 0;
std::int16_t _mouse2 = 0;
std::int16_t _mouse3 = 0;
std::int16_t _mouse4 = 0;

}  // namespace qorn
