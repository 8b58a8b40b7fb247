// The DOS directory search (findfirst, findnext) and the disk transfer area.
#include <dirent.h>
#include <sys/stat.h>

#include <qorn/pc/dos.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <ctime>

#include "pc/dos/dos_drives.h"
#include "pc/dos/dos_names.h"
#include "pc/dos/dos_searches.h"
#include "pc/dos/dos_wildcard.h"

namespace qorn::pc {
namespace detail {
namespace {

DosSearches& searches() {
  return dos_searches();
}

// Entries with any of these attributes are shown only when the search mask includes that
// attribute.
constexpr int hidden_system_dir = FA_HIDDEN | FA_SYSTEM | FA_DIREC;

std::uint16_t dos_date(const tm& t) {
  int year = std::clamp(t.tm_year + 1900, 1980, 2107);
  // Dates before 1980 become 1980-01-01, and the year is clamped at 2107 to fit seven bits. For
  // example, 1995-03-15 gives (15 << 9) | (3 << 5) | 15.
  if (t.tm_year + 1900 < 1980) return (0 << 9) | (1 << 5) | 1;
  return static_cast<std::uint16_t>((year - 1980) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

std::uint16_t dos_time(const tm& t) {
  // Seconds are halved to fit five bits, so 13:45:31 gives (13 << 11) | (45 << 5) | 15.
  return static_cast<std::uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
}

// The entry for a host name in dir; nothing when it vanished meanwhile. A link that leads
// nowhere is shown as an empty file.
std::optional<FoundEntry> describe(const std::string& dir, const std::string& name) {
  std::string full = (dir == "/" ? "" : dir) + "/" + name;
  struct stat st {};
  bool dangling = false;
  // stat follows links; when it fails, lstat still finds a dangling link, which gets size 0 and
  // the archive attribute.
  if (::stat(full.c_str(), &st) != 0) {
    if (::lstat(full.c_str(), &st) != 0) return std::nullopt;
    dangling = true;
    st.st_size = 0;
  }
  FoundEntry e;
  e.name = name;
  if (S_ISDIR(st.st_mode))
    e.attrib = FA_DIREC;
  else if (!dangling && !(st.st_mode & S_IWUSR))
    e.attrib = FA_RDONLY;
  else
    e.attrib = FA_ARCH;
  // Sizes beyond INT32_MAX are capped at INT32_MAX; directories report 0.
  e.size = S_ISDIR(st.st_mode)
               ? 0
               : static_cast<std::int32_t>(std::min<long long>(st.st_size, INT32_MAX));
  tm local{};
  localtime_r(&st.st_mtime, &local);
  e.date = dos_date(local);
  e.time = dos_time(local);
  return e;
}

bool attributes_allow(char attrib, int mask) {
  if (mask == FA_LABEL) return false;  // volume labels only, and there are none
  // An entry passes when each of its hidden, system or directory bits is in the mask. A directory
  // fails with mask 0 and passes with FA_DIREC; plain and read-only files always pass.
  return (attrib & hidden_system_dir & ~mask) == 0;
}

std::vector<FoundEntry> search(const char* path, int mask) {
  std::string text = path;
  std::size_t cut = text.find_last_of("\\/");
  // With no separator, "C:*.EXE" is cut after the colon, giving directory "C:" and pattern
  // "*.EXE". A bare "*.EXE" keeps an empty directory part, which means the current directory.
  if (cut == std::string::npos) cut = text.size() >= 2 && text[1] == ':' ? 1 : std::string::npos;
  std::string dir_part = cut == std::string::npos ? "" : text.substr(0, cut + 1);
  std::string pattern = cut == std::string::npos ? text : text.substr(cut + 1);
  // A path ending in a separator has no pattern and finds nothing.
  if (pattern.empty()) return {};
  std::optional<ResolvedPath> dir = resolve_dos_path(dir_part.c_str());
  if (!dir) return {};
  bool at_root = dir->names.empty();
  std::vector<std::string> names;
  // "." and ".." are listed only below the root, without looking them up on the host.
  if (pattern == "." || pattern == "..") {
    if (!at_root) names.push_back(pattern);
  } else if (!has_wildcards(pattern)) {
    // Without wildcards there is a single lookup, exact or else without regard to case.
    if (std::optional<std::string> found = find_host_name(dir->host, pattern))
      names.push_back(*found);
  } else {
    DIR* d = ::opendir(dir->host.c_str());
    if (!d) return {};
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      if ((name == "." || name == "..") && at_root) continue;
      // The pattern is matched against the DOS form of each host name. The host name is kept so
      // describe can stat it.
      if (dos_name_matches(pattern, host_to_dos_name(name))) names.push_back(name);
    }
    ::closedir(d);
    // Sorted because readdir returns entries in no fixed order.
    std::sort(names.begin(), names.end());
  }
  std::vector<FoundEntry> found;
  for (const std::string& name : names) {
    std::optional<FoundEntry> e = describe(dir->host, name);
    // Entries that vanished since listing, or that the mask excludes, are dropped here.
    if (e && attributes_allow(e->attrib, mask)) found.push_back(*e);
  }
  return found;
}

void fill(ffblk* block, const FoundEntry& e) {
  block->ff_attrib = e.attrib;
  block->ff_ftime = e.time;
  block->ff_fdate = e.date;
  block->ff_fsize = e.size;
  std::string name = host_to_dos_name(e.name);
  // Names longer than ff_name are cut to fit with their terminator.
  std::size_t n = std::min(name.size(), sizeof block->ff_name - 1);
  std::memcpy(block->ff_name, name.data(), n);
  block->ff_name[n] = '\0';
}

// The record's place in its search: the search's number and the next entry's index.
void store_place(ffblk* block, std::uint32_t id, std::uint32_t next) {
  // findnext reads back this search number and next index from ff_reserved.
  std::memcpy(block->ff_reserved, &id, sizeof id);
  std::memcpy(block->ff_reserved + sizeof id, &next, sizeof next);
}

}  // namespace
}  // namespace detail

int findfirst(const char* path, ffblk* block, int attrib) {
  using namespace detail;
  if (!path || !block) return -1;
  // The block becomes the DTA even if the search then fails.
  searches().dta = reinterpret_cast<char*>(block);
  // Zeroing leaves search number 0 in a failed block, which findnext refuses.
  std::memset(block, 0, sizeof *block);
  std::vector<FoundEntry> found = search(path, attrib);
  if (found.empty()) return -1;
  // A search's slot is its number modulo the slot count, so a newer search can take an older one's
  // slot. ids records which search owns it, so findnext on the older block then fails.
  std::uint32_t id = searches().next_id++;
  std::size_t slot = id % searches().lists.size();
  searches().ids[slot] = id;
  searches().lists[slot] = std::move(found);
  fill(block, searches().lists[slot][0]);
  // The first entry is returned now, so the next one to hand out is index 1.
  store_place(block, id, 1);
  return 0;
}

int findnext(ffblk* block) {
  using namespace detail;
  if (!block) return -1;
  searches().dta = reinterpret_cast<char*>(block);
  std::uint32_t id = 0, next = 0;
  std::memcpy(&id, block->ff_reserved, sizeof id);
  std::memcpy(&next, block->ff_reserved + sizeof id, sizeof next);
  std::size_t slot = id % searches().lists.size();
  // Fails for number 0, for a slot now owned by another search, or when the list is used up.
  if (id == 0 || searches().ids[slot] != id || next >= searches().lists[slot].size()) return -1;
  fill(block, searches().lists[slot][next]);
  store_place(block, id, next + 1);
  return 0;
}

char* getdta() {
  return detail::searches().dta;
}

void setdta(char* dta) {
  // Null restores the default DTA.
  detail::searches().dta = dta ? dta : detail::searches().default_dta;
}

}  // namespace qorn::pc
