// The emulated DOS drive table: QORN_DRIVES read into the drives and their directories.
#include "pc/dos/dos_drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <qorn/pc/dos.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "pc/dos/dos_names.h"

namespace qorn::pc {
namespace detail {
namespace {

constexpr std::uint8_t fixed_disk = 0xF8;

std::string trim(const std::string& s) {
  std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// The host's working directory split into names; empty when it cannot be read.
std::vector<std::string> split_host_path(const std::string& path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string name = path.substr(start, slash - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = slash + 1;
  }
  return names;
}

std::string working_directory() {
  std::vector<char> buf(4096);
  while (::getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE || buf.size() > (1u << 20)) return "";
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

std::string join(const std::vector<std::string>& names) {
  std::string path;
  for (const std::string& n : names) path += "/" + n;
  return path;
}

// The current directory a drive starts at: the working directory when inside the root.
std::vector<std::string> starting_directory(const std::string& root) {
  std::vector<std::string> cwd = split_host_path(working_directory());
  std::vector<std::string> base = split_host_path(root);
  if (cwd.size() < base.size() || !std::equal(base.begin(), base.end(), cwd.begin())) return {};
  return {cwd.begin() + static_cast<long>(base.size()), cwd.end()};
}

bool parse_media(const std::string& text, std::uint8_t& media) {
  if (text.size() != 2 || !std::isxdigit(static_cast<unsigned char>(text[0])) ||
      !std::isxdigit(static_cast<unsigned char>(text[1])))
    return false;
  unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
  if (value < 0xF0) return false;
  media = static_cast<std::uint8_t>(value);
  return true;
}

// A piece of QORN_DRIVES with each character marked when a backslash escaped it: "\;", "\:"
// and "\\" stand for the character itself, so a directory may hold ';' and ':'. A backslash
// before any other character is kept as it stands.
struct EscapedText {
  std::string chars;
  std::vector<bool> escaped;

  void add(char c, bool esc) {
    chars += c;
    escaped.push_back(esc);
  }
  // The last position of `c` that no backslash escaped, or npos.
  std::size_t rfind_plain(char c) const {
    for (std::size_t i = chars.size(); i-- > 0;)
      if (chars[i] == c && !escaped[i]) return i;
    return std::string::npos;
  }
  std::size_t find_plain(char c) const {
    for (std::size_t i = 0; i < chars.size(); ++i)
      if (chars[i] == c && !escaped[i]) return i;
    return std::string::npos;
  }
  EscapedText part(std::size_t from, std::size_t to) const {
    EscapedText t;
    for (std::size_t i = from; i < to && i < chars.size(); ++i) t.add(chars[i], escaped[i]);
    return t;
  }
};

std::vector<EscapedText> split_entries(const std::string& all) {
  std::vector<EscapedText> entries(1);
  for (std::size_t i = 0; i < all.size(); ++i) {
    char c = all[i];
    if (c == '\\' && i + 1 < all.size() &&
        (all[i + 1] == ';' || all[i + 1] == ':' || all[i + 1] == '\\')) {
      entries.back().add(all[++i], true);
    } else if (c == ';') {
      entries.emplace_back();
    } else {
      entries.back().add(c, false);
    }
  }
  return entries;
}

// The entry as it was written, for messages.
std::string as_written(const EscapedText& t) {
  std::string text;
  for (std::size_t i = 0; i < t.chars.size(); ++i) {
    if (t.escaped[i]) text += '\\';
    text += t.chars[i];
  }
  return trim(text);
}

// One entry of QORN_DRIVES; an empty string, or the reason it cannot be used. `given`
// marks the letters that earlier entries mapped.
std::string parse_entry(const EscapedText& entry, DosDrives& table, std::array<bool, 26>& given) {
  std::size_t eq = entry.find_plain('=');
  if (eq == std::string::npos) return "expected LETTER=DIRECTORY";
  std::string letter = trim(entry.part(0, eq).chars);
  if (letter.size() != 1 || !std::isalpha(static_cast<unsigned char>(letter[0])))
    return "the drive must be one letter A to Z";
  EscapedText rest = entry.part(eq + 1, entry.chars.size());
  std::uint8_t media = fixed_disk;
  std::size_t colon = rest.rfind_plain(':');
  if (colon != std::string::npos) {
    if (!parse_media(trim(rest.part(colon + 1, rest.chars.size()).chars), media))
      return "the media byte after ':' must be two hex digits F0 to FF (write '\\:' for a ':' "
             "in the directory)";
    rest = rest.part(0, colon);
    if (rest.rfind_plain(':') != std::string::npos)
      return "one media byte at most (write '\\:' for a ':' in the directory)";
  }
  std::string dir = trim(rest.chars);
  if (dir.empty()) return "no directory";
  const std::size_t index = static_cast<std::size_t>(std::toupper(letter[0]) - 'A');
  if (given[index])
    return std::string("drive ") + static_cast<char>('A' + index) +
           ": is mapped by an earlier entry, which counts";
  if (dir == "~" || dir.rfind("~/", 0) == 0) {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return "'~' used but HOME is not set";
    dir = home + dir.substr(1);
  }
  if (dir[0] != '/') dir = working_directory() + "/" + dir;
  // A directory that is not there (yet) is a drive without a medium; anything else that is
  // there but no directory cannot be a drive.
  struct stat st {};
  if (::stat(dir.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
    return "'" + dir + "' is " + (S_ISREG(st.st_mode) ? "a file" : "a device or special file") +
           ", not a directory";
  given[index] = true;
  DosDrive& drive = table.drives[index];
  drive.mapped = true;
  drive.root = join(split_host_path(dir));
  drive.cwd = starting_directory(drive.root);
  drive.media = media;
  return "";
}

int load_table(DosDrives& table, const char* spec) {
  table = DosDrives{};
  table.loaded = true;
  DosDrive& c = table.drives[2];
  c.mapped = true;
  c.root = "";
  c.cwd = starting_directory("");
  c.media = fixed_disk;
  if (!spec) return 0;
  int bad = 0;
  std::array<bool, 26> given{};
  for (const EscapedText& entry : split_entries(spec)) {
    std::string written = as_written(entry);
    if (written.empty()) continue;
    std::string error = parse_entry(entry, table, given);
    if (!error.empty()) {
      std::fprintf(stderr, "%s: QORN_DRIVES: entry '%s' skipped: %s\n",
                   program_invocation_short_name, written.c_str(), error.c_str());
      ++bad;
    }
  }
  return bad;
}

}  // namespace

DosDrives& dos_drives() {
  DosDrives& drives = drive_table();
  if (!drives.loaded) load_table(drives, std::getenv("QORN_DRIVES"));
  return drives;
}

namespace {
// Read before main: a bad entry is named on standard error while that is still the plain
// terminal, not in the middle of a program's screen.
[[maybe_unused]] const bool table_read_at_start = (dos_drives(), true);
}  // namespace

DosDrive* mapped_drive(int index) {
  if (index < 0 || index >= 26) return nullptr;
  DosDrive& d = dos_drives().drives[static_cast<std::size_t>(index)];
  return d.mapped ? &d : nullptr;
}

std::string host_path(const DosDrive& drive, const std::vector<std::string>& names) {
  std::string path = drive.root + join(names);
  return path.empty() ? "/" : path;
}

}  // namespace detail

int set_drive_table(const char* spec) {
  return detail::load_table(detail::drive_table(), spec ? spec : std::getenv("QORN_DRIVES"));
}

}  // namespace qorn::pc
