// The PC keyboard's words for its keys, and a terminal's bytes and the scripts' names as keys.
#include "pc/base/key_table.h"

#include <cctype>
#include <cstring>
#include <string>

#include "qorn/keys.h"

namespace qorn::pc::detail {
namespace {

namespace bios = keys::bios;

struct KeyRow {
  const char* name;
  std::uint16_t plain, shift, ctrl, alt;
};

// By Key. The PC's words for each key and combination; a combination the PC has no word for
// repeats the plain word.
constexpr KeyRow kKeys[] = {
    {"enter", bios::Enter, bios::ShiftEnter, bios::CtrlEnter, bios::AltEnter},
    {"esc", bios::Esc, bios::ShiftEsc, bios::CtrlEsc, bios::AltEsc},
    {"tab", bios::Tab, bios::ShiftTab, bios::CtrlTab, bios::AltTab},
    {"backspace", bios::Backspace, bios::ShiftBackspace, bios::CtrlBackspace, bios::AltBackspace},
    {"space", bios::Space, bios::Space, bios::Space, bios::Space},
    {"home", bios::Home, bios::Home, bios::CtrlHome, bios::AltHome},
    {"up", bios::Up, bios::Up, bios::CtrlUp, bios::AltUp},
    {"pgup", bios::PgUp, bios::PgUp, bios::CtrlPgUp, bios::AltPgUp},
    {"left", bios::Left, bios::Left, bios::CtrlLeft, bios::AltLeft},
    {"right", bios::Right, bios::Right, bios::CtrlRight, bios::AltRight},
    {"end", bios::End, bios::End, bios::CtrlEnd, bios::AltEnd},
    {"down", bios::Down, bios::Down, bios::CtrlDown, bios::AltDown},
    {"pgdn", bios::PgDn, bios::PgDn, bios::CtrlPgDn, bios::AltPgDn},
    {"ins", bios::Ins, bios::Ins, bios::CtrlIns, bios::AltIns},
    {"del", bios::Del, bios::Del, bios::CtrlDel, bios::AltDel},
    {"f1", bios::function(1), bios::function(1, true), bios::function(1, false, true),
     bios::function(1, false, false, true)},
    {"f2", bios::function(2), bios::function(2, true), bios::function(2, false, true),
     bios::function(2, false, false, true)},
    {"f3", bios::function(3), bios::function(3, true), bios::function(3, false, true),
     bios::function(3, false, false, true)},
    {"f4", bios::function(4), bios::function(4, true), bios::function(4, false, true),
     bios::function(4, false, false, true)},
    {"f5", bios::function(5), bios::function(5, true), bios::function(5, false, true),
     bios::function(5, false, false, true)},
    {"f6", bios::function(6), bios::function(6, true), bios::function(6, false, true),
     bios::function(6, false, false, true)},
    {"f7", bios::function(7), bios::function(7, true), bios::function(7, false, true),
     bios::function(7, false, false, true)},
    {"f8", bios::function(8), bios::function(8, true), bios::function(8, false, true),
     bios::function(8, false, false, true)},
    {"f9", bios::function(9), bios::function(9, true), bios::function(9, false, true),
     bios::function(9, false, false, true)},
    {"f10", bios::function(10), bios::function(10, true), bios::function(10, false, true),
     bios::function(10, false, false, true)},
    {"f11", bios::function(11), bios::function(11, true), bios::function(11, false, true),
     bios::function(11, false, false, true)},
    {"f12", bios::function(12), bios::function(12, true), bios::function(12, false, true),
     bios::function(12, false, false, true)},
};
static_assert(std::size(kKeys) == static_cast<std::size_t>(Key::f12) + 1);

// Other names scripts may use.
struct Alias {
  const char* name;
  Key key;
};
constexpr Alias kAliases[] = {{"bs", Key::backspace}};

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
    {"2@", 0x0300}, {"6^", 0x071E}, {"-_", 0x0C1F},
    {"[{", 0x1A1B}, {"]}", 0x1B1D}, {"\\|", bios::CtrlBackslash},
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
  if (is_letter(c)) return keys::bios::letter_scan(static_cast<char>(c));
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

bool is_letter_key(std::uint16_t word) {
  const auto c = static_cast<std::uint8_t>(word);
  const auto scan = static_cast<std::uint8_t>(word >> 8);
  if (!is_letter(c)) return false;
  for (char letter = 'a'; letter <= 'z'; ++letter)
    if (scan == keys::bios::letter_scan(letter)) return true;
  return false;
}

}  // namespace qorn::pc::detail
