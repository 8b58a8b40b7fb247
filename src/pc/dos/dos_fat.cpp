// Allocation information of a drive (interrupt 21h, function 1Ch) from its host directory.
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <qorn/pc/dos.h>

#include <algorithm>

#include "pc/dos/dos_drives.h"

namespace qorn::pc {

void getfat(std::uint8_t drive, fatinfo* dtable) {
  if (!dtable) return;
  *dtable = fatinfo{0xFF, 0, 0, 0};
  int index = drive == 0 ? getdisk() : drive - 1;
  const detail::DosDrive* d = detail::mapped_drive(index);
  if (!d) return;
  std::string root = detail::host_path(*d, {});
  struct stat st {};
  if (::stat(root.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;  // no medium
  constexpr unsigned long sector = 512;
  unsigned long sectors_per_cluster = 8;
  unsigned long clusters = 0;
  struct statvfs fs {};
  if (::statvfs(root.c_str(), &fs) == 0 && fs.f_frsize > 0) {
    // The cluster size comes from the file system's fragment size: 4096-byte fragments give 8
    // sectors, clamped to 1..128.
    sectors_per_cluster = std::clamp(fs.f_frsize / sector, 1ul, 128ul);
    unsigned long long bytes = static_cast<unsigned long long>(fs.f_blocks) * fs.f_frsize;
    // Capped at 0xFFFF to fit the 16-bit field: 1 GiB in 4096-byte clusters is 262144 clusters,
    // reported as 65535.
    clusters = static_cast<unsigned long>(
        std::min<unsigned long long>(bytes / (sector * sectors_per_cluster), 0xFFFF));
  }
  dtable->fi_sclus = static_cast<std::uint8_t>(sectors_per_cluster);
  dtable->fi_fatid = d->media;
  dtable->fi_nclus = static_cast<std::uint16_t>(clusters);
  dtable->fi_bysec = sector;
}

}  // namespace qorn::pc
