// The media id byte of a drive, from its allocation information.
#include <qorn/disk.h>
#include <qorn/pc/dos.h>

namespace qorn {

std::uint8_t disktype(char drive) {
  pc::fatinfo info{};
  pc::getfat(static_cast<std::uint8_t>(drive), &info);
  return info.fi_sclus == 0xFF ? 1 : info.fi_fatid;
}

}  // namespace qorn
