// Whether a path names an existing directory, asked of the DOS directory search.
#include <qorn/filespec.h>
#include <qorn/pc/dos.h>

#include <string>

namespace qorn {

std::uint8_t isdir(const char* path) {
  if (!path) return 0;
  std::string copy = path;
  if (copy.find_first_of("*?") != std::string::npos) return 0;
  if (!copy.empty() && copy.back() == '\\') copy.pop_back();
  char* saved = pc::getdta();
  pc::ffblk entry{};
  bool found = pc::findfirst(copy.c_str(), &entry, 0x37) == 0;
  pc::setdta(saved);
  return found && (entry.ff_attrib & pc::FA_DIREC) != 0;
}

}  // namespace qorn
