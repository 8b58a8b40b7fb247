// The library's version number, release date and copyright notice.
#include <qorn/video.h>

namespace qorn {

const std::uint16_t _QORNversion = 0x0210;
const std::uint8_t _QORNmajor = 2;
const std::uint8_t _QORNminor = 10;
const char* const _QORNdate = "Jun 06 1989";
const char* const _QORN = "QORN function library 2.10, Copyright (c) 1989. All rights reserved.";

}  // namespace qorn
