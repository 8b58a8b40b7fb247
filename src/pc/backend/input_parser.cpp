// Terminal bytes to BIOS key words and mouse reports, keys looked up in the one key table.
#include "pc/backend/input_parser.h"

#include <vector>

#include "pc/base/cp437.h"
#include "pc/base/key_table.h"

namespace qorn::pc::detail {
namespace {

// Modifier bits as xterm numbers them, less one: CSI 1;5A is Ctrl-Up.
constexpr int kShift = 1;
constexpr int kAlt = 2;
constexpr int kCtrl = 4;
constexpr int kMeta = 8;

Modifiers modifiers(int mods) {
  return {(mods & kShift) != 0, (mods & kCtrl) != 0, (mods & (kAlt | kMeta)) != 0};
}

std::uint16_t word_for_cursor(Key key, int mods) {
  return key_word(key, modifiers(mods));
}

std::uint16_t word_for_function(int number, int mods) {
  return key_word(function_key(number), modifiers(mods));
}

// The final letters CSI and SS3 sequences share: the arrows, Home and End, F1-F4, and
// rxvt's lower-case arrows, which add `rxvt_modifier`. 0 for any other letter.
std::uint16_t word_for_final_letter(char letter, int mods, int rxvt_modifier) {
  static constexpr Key kArrows[] = {Key::up, Key::down, Key::right, Key::left};
  if (letter >= 'A' && letter <= 'D') return word_for_cursor(kArrows[letter - 'A'], mods);
  if (letter >= 'a' && letter <= 'd')
    return word_for_cursor(kArrows[letter - 'a'], mods | rxvt_modifier);
  if (letter == 'H') return word_for_cursor(Key::home, mods);
  if (letter == 'F') return word_for_cursor(Key::end, mods);
  if (letter >= 'P' && letter <= 'S') return word_for_function(letter - 'P' + 1, mods);
  return 0;
}

// A character with xterm's modifiers, as modifyOtherKeys and CSI u report it.
std::uint16_t word_for_modified_char(int code, int mods) {
  switch (code) {
    case 13:
      return key_word(Key::enter, modifiers(mods));
    case 9:
      return key_word(Key::tab, modifiers(mods));
    case 27:
      return key_word(Key::esc, modifiers(mods));
    case 8:
    case 127:
      return key_word(Key::backspace, modifiers(mods));
    default:
      break;
  }
  if (code >= 0x20 && code < 0x7F)
    return char_key_word(static_cast<std::uint8_t>(code), modifiers(mods));
  if (code >= 0x80) {
    int byte = cp437_from_code_point(static_cast<char32_t>(code));
    if (byte > 0) return bios_word(0, static_cast<std::uint8_t>(byte));
  }
  return 0;
}

// The numbers of a CSI sequence's parameters; an empty one is -1.
std::vector<int> parameters(const std::string& text) {
  std::vector<int> numbers(1, -1);
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(-1);
    } else if (c >= '0' && c <= '9') {
      int& n = numbers.back();
      if (n < 0) n = 0;
      if (n < 100000) n = n * 10 + (c - '0');
    }
  }
  return numbers;
}

int modifiers_from(const std::vector<int>& numbers, std::size_t index) {
  if (numbers.size() <= index || numbers[index] < 1) return 0;
  return numbers[index] - 1;
}

}  // namespace

void InputParser::push_key(std::uint16_t bios_word) {
  if (bios_word == 0) return;
  InputEvent event;
  event.kind = InputEvent::Kind::key;
  event.bios_word = bios_word;
  events_.push_back(event);
}

void InputParser::set_pixel_cells(int cell_width, int cell_height) {
  bool usable = cell_width > 0 && cell_height > 0;
  cell_width_ = usable ? cell_width : 0;
  cell_height_ = usable ? cell_height : 0;
}

void InputParser::push_mouse(int x, int y, bool pixels) {
  InputEvent event;
  event.kind = InputEvent::Kind::mouse;
  x = x > 0 ? x - 1 : 0;  // both forms count from 1
  y = y > 0 ? y - 1 : 0;
  if (pixels && cell_width_ > 0) {
    event.mouse.col = x / cell_width_;
    event.mouse.row = y / cell_height_;
    event.mouse.sub_x = x % cell_width_ * 8 / cell_width_;
    event.mouse.sub_y = y % cell_height_ * 8 / cell_height_;
  } else {
    event.mouse.col = x;
    event.mouse.row = y;
  }
  event.mouse.buttons = buttons_;
  events_.push_back(event);
}

void InputParser::sgr_mouse(int code, int x, int y, bool release, bool x10) {
  if (code & 64) return;  // wheel and extra buttons: the PC's mouse has none
  static constexpr std::uint8_t kBit[3] = {1, 4, 2};  // left, middle, right
  int button = code & 3;
  if (button == 3)
    buttons_ = 0;  // an X10 release (which button is not said) or motion with none held
  else if (release)
    buttons_ = static_cast<std::uint8_t>(buttons_ & ~kBit[button]);
  else
    buttons_ = static_cast<std::uint8_t>(buttons_ | kBit[button]);
  // Only the SGR form carries pixels; X10's bytes are always cells.
  push_mouse(x, y, !x10);
}

std::size_t InputParser::parse_x10_mouse(std::size_t start) {
  if (pending_.size() < start + 3) return 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(pending_[start + i]); };
  sgr_mouse(byte(0) - 32, byte(1) - 32, byte(2) - 32, false, true);
  return start + 3;
}

std::size_t InputParser::parse_csi(std::size_t start, bool alt) {
  std::size_t p = start;
  if (p >= pending_.size()) return 0;
  if (pending_[p] == 'M') return parse_x10_mouse(p + 1);
  if (pending_[p] == '[') {
    // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
    if (p + 1 >= pending_.size()) return 0;
    char c = pending_[p + 1];
    if (c >= 'A' && c <= 'E') push_key(word_for_function(c - 'A' + 1, alt ? kAlt : 0));
    return p + 2;
  }
  std::string params;
  std::string intermediates;
  for (;; ++p) {
    if (p >= pending_.size()) {
      // Garbage that never ends must not hold the keys behind it for ever.
      return p - start > kMaxSequence ? p : 0;
    }
    auto c = static_cast<unsigned char>(pending_[p]);
    if (c >= 0x30 && c <= 0x3F && intermediates.empty()) {
      params += static_cast<char>(c);
    } else if (c >= 0x20 && c <= 0x2F) {
      intermediates += static_cast<char>(c);
    } else if (c >= 0x40 && c <= 0x7E) {
      break;
    } else {
      return p;  // broken off: drop what came so far, keep the byte that broke it
    }
  }
  char final_byte = pending_[p];
  std::size_t used = p + 1;

  if (!params.empty() && params[0] == '<') {
    std::vector<int> n = parameters(params.substr(1));
    if (n.size() == 3 && (final_byte == 'M' || final_byte == 'm') && n[0] >= 0)
      sgr_mouse(n[0], n[1], n[2], final_byte == 'm');
    return used;
  }
  // The answer to the question whether pixel mouse reports are known: CSI ? 1016 ; Ps $ y,
  // Ps 1 or 2 when the mode is there (set or reset), 0 when it is not.
  if (final_byte == 'y' && intermediates == "$" && params.rfind("?1016;", 0) == 0) {
    std::vector<int> n = parameters(params.substr(1));
    if (n.size() == 2 && (n[1] == 1 || n[1] == 2)) pixel_offered_ = true;
    return used;
  }
  // Replies to queries and private forms are no keys.
  if (!intermediates.empty() || (!params.empty() && (params[0] < '0' || params[0] > ';')))
    return used;

  std::vector<int> n = parameters(params);
  int mods = modifiers_from(n, 1) | (alt ? kAlt : 0);
  auto named = [&](Key key, int extra) { push_key(word_for_cursor(key, mods | extra)); };
  auto function = [&](int number, int extra) { push_key(word_for_function(number, mods | extra)); };
  auto tilde_key = [&](int extra) {
    switch (n[0]) {
      case 1:
      case 7:
        named(Key::home, extra);
        break;
      case 2:
        named(Key::insert, extra);
        break;
      case 3:
        named(Key::del, extra);
        break;
      case 4:
      case 8:
        named(Key::end, extra);
        break;
      case 5:
        named(Key::page_up, extra);
        break;
      case 6:
        named(Key::page_down, extra);
        break;
      case 11:
      case 12:
      case 13:
      case 14:
      case 15:
        function(n[0] - 10, extra);
        break;
      case 17:
      case 18:
      case 19:
      case 20:
      case 21:
        function(n[0] - 11, extra);
        break;
      case 23:
      case 24:
        function(n[0] - 12, extra);
        break;
      case 27:  // xterm's modifyOtherKeys: CSI 27 ; modifiers ; character ~
        if (n.size() >= 3) push_key(word_for_modified_char(n[2], mods));
        break;
      default:
        break;  // bracketed-paste marks (200, 201) and keys the PC lacks
    }
  };
  // rxvt sends Shift with an arrow as CSI a to CSI d.
  if (std::uint16_t key = word_for_final_letter(final_byte, mods, kShift)) {
    push_key(key);
    return used;
  }
  switch (final_byte) {
    case 'Z':
      push_key(key_word(Key::tab, {true, false, false}));
      break;
    case '~':
      tilde_key(0);
      break;
    case '^':
      tilde_key(kCtrl);
      break;  // rxvt's Ctrl forms
    case '@':
      tilde_key(kCtrl | kShift);
      break;
    case 'u':  // CSI character ; modifiers u
      if (n[0] >= 0) push_key(word_for_modified_char(n[0], mods));
      break;
    default:
      break;
  }
  return used;
}

std::size_t InputParser::parse_ss3(std::size_t start, bool alt) {
  std::size_t p = start;
  std::string params;
  for (;; ++p) {
    if (p >= pending_.size()) return p - start > kMaxSequence ? p : 0;
    char c = pending_[p];
    if ((c >= '0' && c <= '9') || c == ';')
      params += c;
    else
      break;
  }
  auto c = static_cast<unsigned char>(pending_[p]);
  if (c < 0x20 || c >= 0x7F) return p;
  std::vector<int> n = parameters(params);
  int mods = (alt ? kAlt : 0) | modifiers_from(n, n.size() - 1);
  // rxvt sends Ctrl with an arrow as SS3 a to SS3 d. The keypad in application mode
  // sends SS3 M for Enter, SS3 p to SS3 y for 0 to 9, and so on.
  if (std::uint16_t key = word_for_final_letter(static_cast<char>(c), mods, kCtrl))
    push_key(key);
  else if (c == 'M')
    push_key(key_word(Key::enter, {false, false, alt}));
  else if (c >= 'j' && c <= 'y')
    push_key(terminal_byte_word(static_cast<std::uint8_t>(c - 0x40)));
  else if (c == 'X')
    push_key(terminal_byte_word('='));
  return p + 1;
}

std::size_t InputParser::parse_escape(bool final) {
  std::size_t size = pending_.size();
  if (size == 1) {
    if (!final) return 0;
    push_key(key_word(Key::esc, {}));
    return 1;
  }
  auto b1 = static_cast<unsigned char>(pending_[1]);
  if (b1 == '[' || b1 == 'O') {
    std::size_t used = b1 == '[' ? parse_csi(2, false) : parse_ss3(2, false);
    if (used) return used;
    if (!final) return 0;
    if (size == 2) push_key(terminal_byte_word(b1, true));  // Alt-[ and Alt-O typed by hand
    return size;
  }
  if (b1 == 0x1B) {
    // ESC ESC [ A is how some terminals send Alt with a cursor key.
    if (size == 2 && !final) return 0;
    if (size > 2 && (pending_[2] == '[' || pending_[2] == 'O')) {
      std::size_t used = pending_[2] == '[' ? parse_csi(3, true) : parse_ss3(3, true);
      if (used) return used;
      if (!final) return 0;
    }
    push_key(key_word(Key::esc, {}));
    return 1;
  }
  if (b1 < 0x80) {
    push_key(terminal_byte_word(b1, true));
    return 2;
  }
  // Alt with a non-ASCII character: the PC has no such key, so the character alone.
  return 1;
}

std::size_t InputParser::parse_utf8(bool final) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(pending_[i]); };
  unsigned char lead = at(0);
  std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0) return 1;  // not the start of a character: dropped
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= pending_.size()) return final ? i : 0;
    unsigned char c = at(i);
    unsigned char low = 0x80, high = 0xBF;
    if (i == 1 && lead == 0xE0) low = 0xA0;
    if (i == 1 && lead == 0xED) high = 0x9F;
    if (i == 1 && lead == 0xF0) low = 0x90;
    if (i == 1 && lead == 0xF4) high = 0x8F;
    if (c < low || c > high) return i;  // broken: drop the part before this byte
  }
  char32_t code_point = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) code_point = (code_point << 6) | (at(i) & 0x3F);
  int byte = cp437_from_code_point(code_point);
  if (byte > 0) push_key(bios_word(0, static_cast<std::uint8_t>(byte)));
  return length;
}

std::size_t InputParser::parse_one(bool final) {
  auto lead = static_cast<unsigned char>(pending_[0]);
  if (lead == 0x1B) return parse_escape(final);
  if (lead < 0x80) {
    push_key(terminal_byte_word(lead));
    return 1;
  }
  return parse_utf8(final);
}

void InputParser::feed(const char* bytes, std::size_t count) {
  if (bytes && count) pending_.append(bytes, count);
  while (!pending_.empty()) {
    std::size_t used = parse_one(false);
    if (used == 0) break;
    pending_.erase(0, used);
  }
}

void InputParser::flush() {
  while (!pending_.empty()) {
    std::size_t used = parse_one(true);
    if (used == 0) used = 1;
    pending_.erase(0, used);
  }
}

bool InputParser::next(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

}  // namespace qorn::pc::detail
