// The video mode and the library's version data.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// Switches the display to BIOS video mode `mode` (interrupt 10h, AH = 0), which clears the
// screen and resets the cursor. The machine has modes 0, 1, 2, 3 (colour text), 6 (640 by
// 200 two-colour graphics, in which BIOS text still shows) and 7 (monochrome text); any
// other number is ignored and the display stays as it was.
QORN_API void set_mode(char mode);

extern QORN_API const std::uint16_t _QORNversion
    QORN_C_NAME(_QORNversion);  // 0x0210: major high, minor's digits low
extern QORN_API const std::uint8_t _QORNmajor QORN_C_NAME(_QORNmajor);  // 2
extern QORN_API const std::uint8_t _QORNminor QORN_C_NAME(_QORNminor);  // 10
extern QORN_API const char* const _QORNdate;                            // "Jun 06 1989"
extern QORN_API const char* const _QORN;  // the copyright notice, one line

}  // namespace qorn
