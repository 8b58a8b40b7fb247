// Drives, current directories and the directory search under the C names. The DOS record
// here has the manual's long file size, so the search runs on the library's record and
// copies it over; the search's place travels in ff_reserved as it stands.
#include <qorn/pc/dos.h>

#include <cstring>

#include "porting.h"

namespace {

static_assert(sizeof(ffblk::ff_reserved) == sizeof(qorn::pc::ffblk::ff_reserved));
static_assert(sizeof(ffblk::ff_name) == sizeof(qorn::pc::ffblk::ff_name));

void to_library(const ffblk& from, qorn::pc::ffblk& to) {
  std::memcpy(to.ff_reserved, from.ff_reserved, sizeof to.ff_reserved);
  to.ff_attrib = from.ff_attrib;
  to.ff_ftime = from.ff_ftime;
  to.ff_fdate = from.ff_fdate;
  to.ff_fsize = static_cast<std::int32_t>(from.ff_fsize);
  std::memcpy(to.ff_name, from.ff_name, sizeof to.ff_name);
}

void from_library(const qorn::pc::ffblk& from, ffblk& to) {
  std::memcpy(to.ff_reserved, from.ff_reserved, sizeof to.ff_reserved);
  to.ff_attrib = from.ff_attrib;
  to.ff_ftime = from.ff_ftime;
  to.ff_fdate = from.ff_fdate;
  to.ff_fsize = from.ff_fsize;
  std::memcpy(to.ff_name, from.ff_name, sizeof to.ff_name);
}

// The search wrote into the library's record; the disk transfer area is the caller's, as
// on DOS.
int finish(int result, const qorn::pc::ffblk& found, ffblk* block) {
  from_library(found, *block);
  qorn::pc::setdta(reinterpret_cast<char*>(block));
  return result;
}

}  // namespace

extern "C" {

int qorn_findfirst(const char* path, ffblk* block, int attrib) {
  if (!block) return qorn::pc::findfirst(path, nullptr, attrib);
  qorn::pc::ffblk found{};
  to_library(*block, found);
  return finish(qorn::pc::findfirst(path, &found, attrib), found, block);
}

int qorn_findnext(ffblk* block) {
  if (!block) return qorn::pc::findnext(nullptr);
  qorn::pc::ffblk found{};
  to_library(*block, found);
  return finish(qorn::pc::findnext(&found), found, block);
}

int qorn_getdisk(void) {
  return qorn::pc::getdisk();
}
int qorn_setdisk(int drive) {
  return qorn::pc::setdisk(drive);
}
int qorn_getcurdir(int drive, char* directory) {
  return qorn::pc::getcurdir(drive, directory);
}
int qorn_getcurdir_sized(int drive, char* directory, size_t size) {
  return qorn::pc::getcurdir(drive, directory, size);
}

}  // extern "C"
