// The PC keyboard's words for its keys, and a terminal's bytes and the scripts' names as keys.
#include "pc/base/key_table.h"

#include <cctype>
#include <cstring>
#include <string>

namespace qorn::pc::detail {
namespace {

struct KeyRow {
  const char* name;
  std::uint16_t plain, shift, ctrl, alt;
};

// By Key. The PC's words for each key and combination; a combination the PC has no word for
// repeats the plain word.
constexpr KeyRow kKeys[] = {
    {"enter", 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {"esc", 0x011B, 0x011B, 0x011B, 0x0100},
    {"tab", 0x0F09, 0x0F00, 0x9400, 0xA500},
    {"backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"space", 0x3920, 0x3920, 0x3920, 0x3920},
    {"home", 0x4700, 0x4700, 0x7700, 0x9700},
    {"up", 0x4800, 0x4800, 0x8D00, 0x9800},
    {"pgup", 0x4900, 0x4900, 0x8400, 0x9900},
    {"left", 0x4B00, 0x4B00, 0x7300, 0x9B00},
    {"right", 0x4D00, 0x4D00, 0x7400, 0x9D00},
    {"end", 0x4F00, 0x4F00, 0x7500, 0x9F00},
    {"down", 0x5000, 0x5000, 0x9100, 0xA000},
    {"pgdn", 0x5100, 0x5100, 0x7600, 0xA100},
    {"ins", 0x5200, 0x5200, 0x9200, 0xA200},
    {"del", 0x5300, 0x5300, 0x9300, 0xA300},
    {"f1", 0x3B00, 0x5400, 0x5E00, 0x6800},
    {"f2", 0x3C00, 0x5500, 0x5F00, 0x6900},
    {"f3", 0x3D00, 0x5600, 0x6000, 0x6A00},
    {"f4", 0x3E00, 0x5700, 0x6100, 0x6B00},
    {"f5", 0x3F00, 0x5800, 0x6200, 0x6C00},
    {"f6", 0x4000, 0x5900, 0x6300, 0x6D00},
    {"f7", 0x4100, 0x5A00, 0x6400, 0x6E00},
    {"f8", 0x4200, 0x5B00, 0x6500, 0x6F00},
    {"f9", 0x4300, 0x5C00, 0x6600, 0x7000},
    {"f10", 0x4400, 0x5D00, 0x6700, 0x7100},
    // F11 and F12 came with the enhanced keyboard, their words far from F1-F10's.
    {"f11", 0x8500, 0x8700, 0x8900, 0x8B00},
    {"f12", 0x8600, 0x8800, 0x8A00, 0x8C00},
};
static_assert(std::size(kKeys) == static_cast<std::size_t>(Key::f12) + 1);

// Other names scripts may use.
struct Alias {
  const char* name;
  Key key;
};
constexpr Alias kAliases[] = {{"bs", Key::backspace}};

constexpr std::uint8_t kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                           0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                           0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

struct Punctuation {
  const char* plain_and_shifted;
  std::uint8_t scan;
};

constexpr Punctuation kPunctuation[] = {
    {"1!", 0x02}, {"2@", 0x03}, {"3#", 0x04}, {"4$", 0x05},  {"5%", 0x06}, {"6^", 0x07},
    {"7&", 0x08}, {"8*", 0x09}, {"9(", 0x0A}, {"0)", 0x0B},  {"-_", 0x0C}, {"=+", 0x0D},
    {"[{", 0x1A}, {"]}", 0x1B}, {";:", 0x27}, {"'\"", 0x28}, {"`~", 0x29}, {"\\|", 0x2B},
    {",<", 0x33}, {".>", 0x34}, {"/?", 0x35}, {"  ", 0x39},
};

// Ctrl with the punctuation keys that have a control character.
struct CtrlPunctuation {
  const char* keys;  // the key's characters, plain and shifted
  std::uint16_t word;
};
constexpr CtrlPunctuation kCtrlPunctuation[] = {
    {"2@", 0x0300}, {"6^", 0x071E}, {"-_", 0x0C1F}, {"[{", 0x1A1B}, {"]}", 0x1B1D}, {"\\|", 0x2B1C},
};

bool is_letter(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::uint8_t lower(std::uint8_t c) {
  return c >= 'A' && c <= 'Z' ? static_cast<std::uint8_t>(c + ('a' - 'A')) : c;
}

}  // namespace

std::uint16_t key_word(Key key, Modifiers mods) {
  const KeyRow& row = kKeys[static_cast<int>(key)];
  return mods.alt ? row.alt : mods.ctrl ? row.ctrl : mods.shift ? row.shift : row.plain;
}

std::uint8_t ascii_scan_code(std::uint8_t c) {
  if (is_letter(c)) return kLetterScans[lower(c) - 'a'];
  for (const Punctuation& key : kPunctuation)
    if (c != 0 && std::strchr(key.plain_and_shifted, c)) return key.scan;
  return 0;
}

std::uint16_t char_key_word(std::uint8_t c, Modifiers mods) {
  if (c < 0x20 || c >= 0x7F) return 0;
  if (c == ' ') return key_word(Key::space, mods);
  const std::uint8_t scan = ascii_scan_code(c);
  if (mods.alt) {
    // The digit row's Alt words start at 78h for Alt-1.
    if (scan >= 0x02 && scan <= 0x0D) return bios_word(static_cast<std::uint8_t>(scan + 0x76), 0);
    return bios_word(scan, 0);
  }
  if (mods.ctrl) {
    if (is_letter(c)) return bios_word(scan, static_cast<std::uint8_t>(lower(c) - 'a' + 1));
    for (const CtrlPunctuation& key : kCtrlPunctuation)
      if (std::strchr(key.keys, c)) return key.word;
    return 0;
  }
  if (mods.shift && c >= 'a' && c <= 'z') c = static_cast<std::uint8_t>(c - ('a' - 'A'));
  return bios_word(scan, c);
}

std::uint16_t terminal_byte_word(std::uint8_t byte, bool alt) {
  const Modifiers mods{false, false, alt};
  switch (byte) {
    case '\r':
      return key_word(Key::enter, mods);
    case '\n':
      // Ctrl-Enter, which terminals send as LF; with Alt the PC has only Alt-Enter.
      return alt ? char_key_word('j', mods) : key_word(Key::enter, {false, true, false});
    case '\t':
      return key_word(Key::tab, mods);
    case 0x08:
    case 0x7F:
      return key_word(Key::backspace, mods);
    case 0x1B:
      return key_word(Key::esc, mods);
    default:
      break;
  }
  if (byte < 0x20) {
    const auto c = static_cast<std::uint8_t>(byte + 0x40);
    if (!alt) return char_key_word(c, {false, true, false});
    // Alt with a Ctrl-letter (ESC ^A) is still Alt and that letter.
    return is_letter(c) ? char_key_word(lower(c), mods) : 0;
  }
  return char_key_word(byte, mods);
}

std::optional<std::uint16_t> named_key_word(std::string_view name) {
  std::string text(name);
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  Modifiers mods;
  for (const char* prefix : {"shift-", "ctrl-", "alt-"}) {
    if (text.size() > std::strlen(prefix) && text.rfind(prefix, 0) == 0) {
      mods = {prefix[0] == 's', prefix[0] == 'c', prefix[0] == 'a'};
      text.erase(0, std::strlen(prefix));
      break;
    }
  }
  for (std::size_t i = 0; i < std::size(kKeys); ++i)
    if (text == kKeys[i].name) return key_word(static_cast<Key>(i), mods);
  for (const Alias& alias : kAliases)
    if (text == alias.name) return key_word(alias.key, mods);
  if (text.size() == 1) {
    // Ctrl and Alt take a letter in either case; Shift makes it a capital.
    std::uint8_t c = static_cast<std::uint8_t>(name.back());
    if (mods.ctrl || mods.alt) c = lower(c);
    if (std::uint16_t word = char_key_word(c, mods)) return word;
  }
  return std::nullopt;
}

std::uint16_t keypad_word(char c) {
  // By character: the keys' scan codes; the digits share theirs with the cursor keys.
  static constexpr struct {
    char c;
    std::uint8_t scan;
  } kPad[] = {{'7', 0x47}, {'8', 0x48}, {'9', 0x49}, {'-', 0x4A}, {'4', 0x4B},
              {'5', 0x4C}, {'6', 0x4D}, {'+', 0x4E}, {'1', 0x4F}, {'2', 0x50},
              {'3', 0x51}, {'0', 0x52}, {'.', 0x53}, {'*', 0x37}, {'/', 0x35}};
  for (const auto& key : kPad)
    if (key.c == c) return bios_word(key.scan, static_cast<std::uint8_t>(c));
  return 0;
}

std::uint16_t grey_key_word(std::uint16_t word) {
  if ((word & 0xFF) != 0) return word;
  const Modifiers kinds[] = {{}, {false, true, false}};  // Shift gives the plain word
  for (Key key = Key::home; key <= Key::del; key = static_cast<Key>(static_cast<int>(key) + 1))
    for (const Modifiers& mods : kinds)
      if (key_word(key, mods) == word) return static_cast<std::uint16_t>(word | 0xE0);
  return word;
}

std::uint16_t enhanced_key_word(std::uint16_t word) {
  const Modifiers ctrl{false, true, false};
  if (word == key_word(Key::enter, {}) || word == key_word(Key::enter, ctrl))
    return bios_word(0xE0, static_cast<std::uint8_t>(word));
  return grey_key_word(word);
}

bool is_letter_key(std::uint16_t word) {
  const auto c = static_cast<std::uint8_t>(word);
  const auto scan = static_cast<std::uint8_t>(word >> 8);
  if (!is_letter(c)) return false;
  for (std::uint8_t letter_scan : kLetterScans)
    if (scan == letter_scan) return true;
  return false;
}

}  // namespace qorn::pc::detail
