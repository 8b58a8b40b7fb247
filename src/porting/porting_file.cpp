// File specifications and the disk's media byte under the C names.
#include <qorn/disk.h>
#include <qorn/filespec.h>

#include <cstddef>

#include "porting.h"

// The cast in qorn_parsefilename needs the C fileparts to match the library's in size and in where
// name sits.
static_assert(sizeof(fileparts) == sizeof(qorn::fileparts));
static_assert(offsetof(fileparts, name) == offsetof(qorn::fileparts, name));

extern "C" {

// The parsed parts are the library's object, returned as the C type.
fileparts* qorn_parsefilename(const char* spec) {
  return reinterpret_cast<fileparts*>(qorn::parsefilename(spec));
}
char* qorn_getfilespec(char* spec) {
  return qorn::getfilespec(spec);
}
unsigned char qorn_isdir(const char* path) {
  return qorn::isdir(path);
}
char* qorn_expandfilespec(const char* spec, char* out) {
  return qorn::expandfilespec(spec, out);
}
// The sized form passes the buffer size to the library as well.
char* qorn_expandfilespec_sized(const char* spec, char* out, size_t size) {
  return qorn::expandfilespec(spec, out, size);
}
// The drive is cut to char, so a value beyond that range wraps.
unsigned char qorn_disktype(int drive) {
  return qorn::disktype(static_cast<char>(drive));
}

}  // extern "C"
