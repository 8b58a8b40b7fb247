// The media id byte of a drive.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// The media descriptor byte (F0h to FFh, see <qorn/ibm.h>) of drive `drive`: 0 the current
// drive, 1 A, 2 B and so on. 1 when the drive is invalid: a letter that names no drive, a
// number past Z, or a mapped directory that no longer exists.
QORN_API std::uint8_t disktype(char drive);

}  // namespace qorn
