// Terminal bytes to BIOS key words and mouse reports: cut into tokens, then each token
// turned into its key or report, keys looked up in the one key table.
#include "pc/backend/input_parser.h"

#include <csignal>
#include <cstring>
#include <utility>
#include <vector>

#include "pc/backend/terminal_cursor_shape.h"
#include "pc/base/cp437.h"
#include "pc/base/key_table.h"

namespace qorn::pc::detail {

// One piece of input: where it ends (from the start of what is held back) and what it is.
// The views point into the bytes held back, valid until they are dropped.
struct InputParser::Token {
  enum class Kind {
    incomplete,   // more bytes could still change what this is
    drop,         // nothing: thrown away
    byte,         // one ASCII byte, a key through the byte table
    character,    // a UTF-8 character as its key (word)
    known,        // one of the terminal's own key sequences (word)
    csi,          // ESC [ parameters intermediates final
    ss3,          // ESC O parameters final
    string,       // OSC, DCS, APC, SOS or PM with its end
    x10_mouse,    // ESC [ M and three bytes
    linux_key,    // the Linux console's ESC [ [ A to E
    overlong,     // a CSI that runs on too long: the rest goes too, up to its end
    open_string,  // a string that runs on too long: the rest goes too, up to its end
  };
  Kind kind = Kind::incomplete;
  std::size_t end = 0;  // bytes used
  bool alt = false;     // an Esc came before the key
  bool bad = false;     // malformed: taken whole, meaning nothing
  std::uint8_t byte = 0;
  std::uint16_t word = 0;
  char introducer = 0;  // a string's: ] P _ X ^
  char final_byte = 0;
  std::string_view params, intermediates, body;
};

namespace {

using Token = InputParser::Token;

constexpr char kEsc = '\x1b';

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

bool is_string_introducer(char c) {
  return c == 'P' || c == ']' || c == '_' || c == 'X' || c == '^';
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

constexpr int kProtocolKeypadEnter = 57414;

// The keypad's keys in the progressive keyboard protocol (57399 keypad 0 to 57427 keypad
// centre), as the PC's keypad gave them.
std::uint16_t word_for_protocol_keypad(int code, int mods) {
  static constexpr char kTyping[] = "0123456789./*-+";
  if (code >= 57399 && code < 57399 + 15) return keypad_word(kTyping[code - 57399]);
  switch (code) {
    case kProtocolKeypadEnter:
      return key_word(Key::enter, modifiers(mods));
    case 57415:
      return char_key_word('=', modifiers(mods));
    case 57427:
      return kKeypadCentre;
    default:
      break;
  }
  static constexpr Key kMoves[] = {Key::left,      Key::right, Key::up,  Key::down,   Key::page_up,
                                   Key::page_down, Key::home,  Key::end, Key::insert, Key::del};
  if (code >= 57417 && code <= 57426) return key_word(kMoves[code - 57417], modifiers(mods));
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
  if (code >= 57344) return word_for_protocol_keypad(code, mods);
  if (code >= 0x80) {
    int byte = cp437_from_code_point(static_cast<char32_t>(code));
    if (byte > 0) return bios_word(0, static_cast<std::uint8_t>(byte));
  }
  return 0;
}

// The numbers of a CSI sequence's parameters; an empty one is -1. Sub-parameters (after a
// colon: the protocol's alternate keys and event types) are passed over.
std::vector<int> parameters(std::string_view text) {
  std::vector<int> numbers(1, -1);
  bool sub = false;
  for (char c : text) {
    if (c == ';') {
      numbers.push_back(-1);
      sub = false;
    } else if (c == ':') {
      sub = true;
    } else if (c >= '0' && c <= '9' && !sub) {
      int& n = numbers.back();
      if (n < 0) n = 0;
      if (n < 100000) n = n * 10 + (c - '0');
    }
  }
  return numbers;
}

bool only_numbers(std::string_view text) {
  for (char c : text)
    if ((c < '0' || c > '9') && c != ';' && c != ':') return false;
  return true;
}

int modifiers_from(const std::vector<int>& numbers, std::size_t index) {
  if (numbers.size() <= index || numbers[index] < 1) return 0;
  return numbers[index] - 1;
}

// The key of CSI number ~ (and rxvt's ^ @ $ endings, which add `extra`).
std::uint16_t word_for_tilde(int number, int mods) {
  switch (number) {
    case 1:
    case 7:
      return word_for_cursor(Key::home, mods);
    case 2:
      return word_for_cursor(Key::insert, mods);
    case 3:
      return word_for_cursor(Key::del, mods);
    case 4:
    case 8:
      return word_for_cursor(Key::end, mods);
    case 5:
      return word_for_cursor(Key::page_up, mods);
    case 6:
      return word_for_cursor(Key::page_down, mods);
    default:
      break;
  }
  // F1-F5 11-15, F6-F10 17-21, F11 F12 23 24; the VT220 family's Shift-F3 to Shift-F10 go on
  // from there (25 26, 28 29, 31-34), as its Shift-F1 and Shift-F2 are F11 and F12.
  static constexpr int kFunction[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (int i = 0; i < 12; ++i)
    if (number == kFunction[i]) return word_for_function(i + 1, mods);
  static constexpr int kShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i)
    if (number == kShifted[i]) return word_for_function(i + 3, mods | kShift);
  return 0;  // bracketed-paste marks (200, 201) and keys the PC lacks
}

bool is_position_report(const std::vector<int>& n) {
  // CSI row ; column R, unless it can be F3 with modifiers (CSI 1 ; modifiers R).
  return n.size() == 2 && (n[0] != 1 || n[1] < 2);
}

// What the terminal says of itself rather than a key: mouse reports, strings, replies.
bool is_report(const Token& t) {
  switch (t.kind) {
    case Token::Kind::x10_mouse:
    case Token::Kind::string:
    case Token::Kind::open_string:
    case Token::Kind::overlong:
      return true;
    case Token::Kind::csi:
      if (t.bad || !t.intermediates.empty()) return true;
      if (!t.params.empty() && std::strchr("<?>=", t.params[0])) return true;
      return t.final_byte == 'R' && is_position_report(parameters(t.params));
    default:
      return false;
  }
}

// The key of a CSI sequence by its final byte, where the parameters are a number and the
// modifiers (mods); 0 when the sequence is no key.
std::uint16_t word_for_csi_final(char final_byte, std::string_view params,
                                 const std::vector<int>& n, int mods) {
  const bool bare = params.empty();
  switch (final_byte) {
    case 'E':
    case 'G':  // keypad 5 without Num Lock (xterm, the Linux console)
      return kKeypadCentre;
    case 'Z':
      return key_word(Key::tab, {true, false, (mods & kAlt) != 0});
    case '~':
      return word_for_tilde(n[0], mods);
    case '^':  // rxvt's Ctrl, Ctrl-Shift and Shift forms
      return word_for_tilde(n[0], mods | kCtrl);
    case '@':
      return word_for_tilde(n[0], mods | kCtrl | kShift);
    case '$':
      return word_for_tilde(n[0], mods | kShift);
    // st's keys outside keypad-transmit mode.
    case 'h':
    case 'l':
      return params == "4" ? word_for_cursor(Key::insert, mods) : 0;
    case 'J':
      return word_for_cursor(bare ? Key::end : Key::home, bare ? kCtrl : mods);
    case 'K':
      return word_for_cursor(bare ? Key::end : Key::del, mods);
    case 'L':
      return word_for_cursor(Key::insert, kCtrl);
    default:
      // rxvt sends Shift with an arrow as CSI a to CSI d.
      return word_for_final_letter(final_byte, mods, kShift);
  }
}

}  // namespace

void InputParser::push_key(std::uint16_t bios_word, bool enhanced) {
  if (bios_word == 0) return;
  InputEvent event;
  event.kind = InputEvent::Kind::key;
  event.bios_word = bios_word;
  event.enhanced = enhanced;
  events_.push_back(event);
}

void InputParser::set_pixel_cells(int cell_width, int cell_height) {
  bool usable = cell_width > 0 && cell_height > 0;
  cell_width_ = usable ? cell_width : 0;
  cell_height_ = usable ? cell_height : 0;
}

int InputParser::take_cursor_shape_reply() {
  const int shape = cursor_shape_reply_;
  cursor_shape_reply_ = -1;
  return shape;
}

bool InputParser::partial_is_mouse_report() const {
  if (swallowing_ != Swallow::none) return true;
  std::size_t at = pending_.size() >= 2 && pending_[0] == kEsc && pending_[1] == kEsc ? 1 : 0;
  if (pending_.size() < at + 3 || pending_[at] != kEsc) return false;
  const char kind = pending_[at + 1];
  if (kind == '[') {
    const char c = pending_[at + 2];
    return c == '<' || c == 'M' || c == '?' || c == '>';
  }
  return is_string_introducer(kind);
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

// --- Cutting the bytes into tokens ---

bool InputParser::known_sequence(std::size_t at, bool final, Token& token) const {
  const std::string_view rest = std::string_view(pending_).substr(at);
  bool prefix = false;
  for (const KeySequence& seq : keys_.sequences) {
    if (rest.size() >= seq.bytes.size()) {
      if (rest.compare(0, seq.bytes.size(), seq.bytes) != 0) continue;
      token.kind = Token::Kind::known;
      token.end = at + seq.bytes.size();
      token.word = seq.word;
      token.body = seq.bytes;
      return true;
    }
    if (seq.bytes.compare(0, rest.size(), rest) == 0) prefix = true;
  }
  if (prefix && !final) {
    token.kind = Token::Kind::incomplete;
    return true;
  }
  return false;
}

Token InputParser::tokenise_csi(std::size_t at) const {
  Token t;
  const std::size_t size = pending_.size();
  if (at >= size) return t;
  if (pending_[at] == 'M') {
    if (size < at + 4) return t;
    t.kind = Token::Kind::x10_mouse;
    t.body = std::string_view(pending_).substr(at + 1, 3);
    t.end = at + 4;
    return t;
  }
  if (pending_[at] == '[') {
    // The Linux console's F1-F5: ESC [ [ A to ESC [ [ E.
    if (at + 1 >= size) return t;
    t.kind = Token::Kind::linux_key;
    t.byte = static_cast<std::uint8_t>(pending_[at + 1]);
    t.end = at + 2;
    return t;
  }
  // A mouse report is taken to its M or m whatever comes between, so that a broken one
  // leaves no tail behind.
  const bool mouse = pending_[at] == '<';
  std::size_t p = at;
  std::size_t params_end = std::string::npos;
  for (;; ++p) {
    if (p >= size) {
      if (p - at <= kMaxSequence) return t;
      t.kind = Token::Kind::overlong;
      t.end = p;
      return t;
    }
    const auto c = static_cast<unsigned char>(pending_[p]);
    if (mouse && c >= 0x20 && c <= 0x7E && c != 'M' && c != 'm') continue;
    if (c >= 0x30 && c <= 0x3F) {
      if (params_end != std::string::npos) t.bad = true;  // a parameter after an intermediate
      continue;
    }
    if (c == '$' && params_end == std::string::npos && p > at &&
        only_numbers(pending_.substr(at, p - at))) {
      break;  // rxvt's Shift with the editing keys: CSI 3 $
    }
    if (c >= 0x20 && c <= 0x2F) {
      if (params_end == std::string::npos) params_end = p;
      continue;
    }
    if (c >= 0x40 && c <= 0x7E) break;
    // Broken off by a control byte or a byte beyond ASCII: what came so far goes, the byte
    // that broke it stays.
    t.kind = Token::Kind::drop;
    t.end = p;
    return t;
  }
  if (params_end == std::string::npos) params_end = p;
  t.kind = Token::Kind::csi;
  t.params = std::string_view(pending_).substr(at, params_end - at);
  t.intermediates = std::string_view(pending_).substr(params_end, p - params_end);
  t.final_byte = pending_[p];
  t.end = p + 1;
  if (p - at > kMaxSequence) t.bad = true;
  return t;
}

Token InputParser::tokenise_ss3(std::size_t at) const {
  Token t;
  std::size_t p = at;
  for (; p < pending_.size(); ++p) {
    const char c = pending_[p];
    if ((c < '0' || c > '9') && c != ';') break;
  }
  if (p >= pending_.size()) {
    if (p - at <= kMaxSequence) return t;
    t.kind = Token::Kind::drop;
    t.end = p;
    return t;
  }
  const auto c = static_cast<unsigned char>(pending_[p]);
  if (c < 0x20 || c >= 0x7F) {
    t.kind = Token::Kind::drop;
    t.end = p;
    return t;
  }
  t.kind = Token::Kind::ss3;
  t.params = std::string_view(pending_).substr(at, p - at);
  t.final_byte = static_cast<char>(c);
  t.end = p + 1;
  return t;
}

Token InputParser::tokenise_string(std::size_t at) const {
  Token t;
  t.introducer = pending_[at - 1];
  const std::size_t size = pending_.size();
  for (std::size_t p = at; p < size; ++p) {
    const char c = pending_[p];
    if (c == '\a' || (c == kEsc && p + 1 < size && pending_[p + 1] == '\\')) {
      t.kind = Token::Kind::string;
      t.body = std::string_view(pending_).substr(at, p - at);
      t.end = c == '\a' ? p + 1 : p + 2;
      return t;
    }
    if (c == '\x18' || c == '\x1a') {  // CAN and SUB cancel a string
      t.kind = Token::Kind::drop;
      t.end = p + 1;
      return t;
    }
    if (c == kEsc && p + 1 < size) {  // another sequence begins: the string was cut off
      t.kind = Token::Kind::drop;
      t.end = p;
      return t;
    }
  }
  if (size - at > kMaxString) {
    t.kind = Token::Kind::open_string;
    t.end = pending_.back() == kEsc ? size - 1 : size;  // that Esc may begin the end
  }
  return t;
}

Token InputParser::tokenise_escape(std::size_t at, bool final) const {
  Token t;
  const std::size_t size = pending_.size();
  auto alt_byte = [&](char c) {
    Token key;
    key.kind = Token::Kind::byte;
    key.byte = static_cast<std::uint8_t>(c);
    key.alt = true;
    key.end = at + 2;
    return key;
  };
  auto esc_key = [&] {
    Token key;
    key.kind = Token::Kind::byte;
    key.byte = static_cast<std::uint8_t>(kEsc);
    key.end = at + 1;
    return key;
  };
  if (size == at + 1) return final ? esc_key() : t;
  if (known_sequence(at, final, t)) return t;
  const char b1 = pending_[at + 1];
  if (b1 == '[' || b1 == 'O' || is_string_introducer(b1)) {
    t = b1 == '['   ? tokenise_csi(at + 2)
        : b1 == 'O' ? tokenise_ss3(at + 2)
                    : tokenise_string(at + 2);
    if (t.kind != Token::Kind::incomplete || !final) return t;
    // Nothing more came: typed by hand (Alt-[, Alt-O, Alt-P ...), or a piece thrown away.
    if (size == at + 2) return alt_byte(b1);
    t.kind = Token::Kind::drop;
    t.end = size;
    return t;
  }
  if (b1 == kEsc) {
    if (size == at + 2) {
      if (!final) return t;
      if (!keys_.esc_esc_is_alt_esc) return esc_key();
      return alt_byte(kEsc);
    }
    // Esc before a sequence: Alt with a key; the Esc key itself before a report or a string.
    Token inner = tokenise_escape(at + 1, final);
    if (inner.kind == Token::Kind::incomplete) return inner;
    const bool report = is_report(inner);
    const char b2 = pending_[at + 2];
    const bool sequence = inner.kind == Token::Kind::known || b2 == '[' || b2 == 'O';
    if (report || !sequence) {
      if (!report && keys_.esc_esc_is_alt_esc) return alt_byte(kEsc);
      return esc_key();
    }
    inner.alt = true;
    return inner;
  }
  if (static_cast<unsigned char>(b1) < 0x80) return alt_byte(b1);
  // Alt with a non-ASCII character: the PC has no such key, so the character alone.
  t.kind = Token::Kind::drop;
  t.end = at + 1;
  return t;
}

Token InputParser::tokenise_utf8(bool final) const {
  Token t;
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(pending_[i]); };
  const unsigned char lead = at(0);
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  t.kind = Token::Kind::drop;
  t.end = 1;
  if (length == 0) return t;  // not the start of a character: dropped
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= pending_.size()) {
      if (final)
        t.end = i;
      else
        t.kind = Token::Kind::incomplete;
      return t;
    }
    const unsigned char c = at(i);
    unsigned char low = 0x80, high = 0xBF;
    if (i == 1 && lead == 0xE0) low = 0xA0;
    if (i == 1 && lead == 0xED) high = 0x9F;
    if (i == 1 && lead == 0xF0) low = 0x90;
    if (i == 1 && lead == 0xF4) high = 0x8F;
    if (c < low || c > high) {  // broken: drop the part before this byte
      t.end = i;
      return t;
    }
  }
  char32_t code_point = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) code_point = (code_point << 6) | (at(i) & 0x3F);
  const int byte = cp437_from_code_point(code_point);
  t.kind = Token::Kind::character;
  t.word = byte > 0 ? bios_word(0, static_cast<std::uint8_t>(byte)) : 0;
  t.end = length;
  return t;
}

Token InputParser::tokenise(bool final) const {
  const auto lead = static_cast<unsigned char>(pending_[0]);
  if (lead == kEsc) return tokenise_escape(0, final);
  if (lead < 0x80) {
    Token t;
    t.kind = Token::Kind::byte;
    t.byte = lead;
    t.end = 1;
    return t;
  }
  return tokenise_utf8(final);
}

// --- Tokens into keys and reports ---

void InputParser::on_byte(std::uint8_t byte, bool alt) {
  if (byte == '\n' && !alt && keys_.line_feed_is_enter) {
    push_key(key_word(Key::enter, {}));
    return;
  }
  push_key(terminal_byte_word(byte, alt));
}

void InputParser::on_csi_reply(const Token& t) {
  const char kind = t.params[0];
  const std::string_view rest = t.params.substr(1);
  if (kind == '<') {
    std::vector<int> n = parameters(rest);
    if (only_numbers(rest) && t.intermediates.empty() && n.size() == 3 && n[0] >= 0 &&
        (t.final_byte == 'M' || t.final_byte == 'm'))
      sgr_mouse(n[0], n[1], n[2], t.final_byte == 'm');
    return;
  }
  if (kind != '?') return;  // secondary attributes and the like: no keys
  // The answer to the question whether pixel mouse reports are known: CSI ? 1016 ; Ps $ y,
  // Ps 1 or 2 when the mode is there (set or reset), 0 when it is not.
  if (t.final_byte == 'y' && t.intermediates == "$" && rest.rfind("1016;", 0) == 0) {
    std::vector<int> n = parameters(rest);
    if (n.size() == 2 && (n[1] == 1 || n[1] == 2)) pixel_offered_ = true;
  } else if (t.final_byte == 'u' && t.intermediates.empty() && only_numbers(rest)) {
    keyboard_protocol_offered_ = true;  // CSI ? flags u
  }
}

void InputParser::push_modified_char(int code, int mods) {
  // Under the keyboard protocols Ctrl-C and Ctrl-Z come as sequences, not as the bytes the
  // terminal driver turns into signals: they keep their meaning all the same.
  // (The lock keys' bits, which the progressive protocol may add, do not count.)
  if ((mods & (kCtrl | kAlt | kMeta)) == kCtrl && (code == 'c' || code == 'z')) {
    signal_ = code == 'c' ? SIGINT : SIGTSTP;
    return;
  }
  push_key(word_for_modified_char(code, mods), code == kProtocolKeypadEnter);
}

int InputParser::take_signal() {
  return std::exchange(signal_, 0);
}

void InputParser::on_csi_key(const Token& t) {
  const std::vector<int> n = parameters(t.params);
  const int mods = modifiers_from(n, 1) | (t.alt ? kAlt : 0);
  switch (t.final_byte) {
    case 'P':
      if (t.params.empty() && keys_.csi_p_is_delete)
        return push_key(word_for_cursor(Key::del, mods), true);
      break;
    case 'R':
      if (is_position_report(n)) return;
      break;
    case '~':
      if (n[0] == 27 && n.size() >= 3) return push_modified_char(n[2], mods);
      break;
    case 'u':  // CSI character ; modifiers u
      if (n[0] >= 0) push_modified_char(n[0], mods);
      return;
    default:
      break;
  }
  // The editing and cursor keys' sequences are the grey keys'. Where the keypad without Num
  // Lock sends the same, the grey key is the likelier one; the keypad's own keys (the centre)
  // keep their words.
  push_key(word_for_csi_final(t.final_byte, t.params, n, mods), true);
}

void InputParser::on_csi(const Token& t) {
  if (t.bad) return;
  if (!t.params.empty() && std::strchr("<?>=", t.params[0])) return on_csi_reply(t);
  // Replies with intermediates (mode reports and the like) are no keys.
  if (!t.intermediates.empty()) return;
  on_csi_key(t);
}

void InputParser::on_ss3(const Token& t) {
  const std::vector<int> n = parameters(t.params);
  const int mods = (t.alt ? kAlt : 0) | modifiers_from(n, n.size() - 1);
  const char c = t.final_byte;
  // rxvt sends Ctrl with an arrow as SS3 a to SS3 d. The keypad in application mode
  // sends SS3 M for Enter, SS3 p to SS3 y for 0 to 9, and so on.
  if (std::uint16_t key = word_for_final_letter(c, mods, kCtrl)) return push_key(key, true);
  if (c == 'M') return push_key(key_word(Key::enter, modifiers(mods)), true);
  if (c == 'E') return push_key(kKeypadCentre);
  if (c >= 'j' && c <= 'y') {
    const auto typed = static_cast<char>(c - 0x40);
    const std::uint16_t pad = keypad_word(typed);
    return push_key(pad ? pad : terminal_byte_word(static_cast<std::uint8_t>(typed)));
  }
  if (c == 'X') push_key(terminal_byte_word('='));
}

void InputParser::on_string(const Token& t) {
  // A cursor-shape answer, however late: the shape the user had.
  if (t.introducer != 'P') return;
  std::string reply = "\x1bP";
  reply.append(t.body);
  reply += "\x1b\\";
  const int shape = cursor_shape_from_reply(reply);
  if (shape >= 0) cursor_shape_reply_ = shape;
}

void InputParser::dispatch(const Token& t) {
  using Kind = Token::Kind;
  switch (t.kind) {
    case Kind::byte:
      return on_byte(t.byte, t.alt);
    case Kind::character:
      return push_key(t.word);
    case Kind::known:
      // The Alt word is kept in the sequence table beside the plain one.
      for (const KeySequence& seq : keys_.sequences)
        if (seq.bytes == t.body) return push_key(t.alt ? seq.alt : seq.word, seq.enhanced);
      return;
    case Kind::csi:
    case Kind::ss3: {
      const std::size_t before = events_.size();
      if (t.kind == Kind::csi)
        on_csi(t);
      else
        on_ss3(t);
      // Esc before a sequence that is no key: the Esc key was pressed, then came the rest.
      if (t.alt && events_.size() == before && signal_ == 0) push_key(key_word(Key::esc, {}));
      return;
    }
    case Kind::string:
      return on_string(t);
    case Kind::x10_mouse: {
      auto byte = [&](std::size_t i) { return static_cast<unsigned char>(t.body[i]); };
      return sgr_mouse(byte(0) - 32, byte(1) - 32, byte(2) - 32, false, true);
    }
    case Kind::linux_key:
      if (t.byte >= 'A' && t.byte <= 'E')
        push_key(word_for_function(t.byte - 'A' + 1, t.alt ? kAlt : 0));
      return;
    case Kind::overlong:
      swallowing_ = Swallow::csi;
      return;
    case Kind::open_string:
      swallowing_ = Swallow::string;
      return;
    case Kind::incomplete:
    case Kind::drop:
      return;
  }
}

// Throws away the rest of an over-long sequence or string; returns the bytes used.
std::size_t InputParser::swallow(bool final) {
  std::size_t p = 0;
  for (; p < pending_.size(); ++p) {
    const auto c = static_cast<unsigned char>(pending_[p]);
    if (swallowing_ == Swallow::csi) {
      if (c >= 0x20 && c <= 0x3F) continue;
      swallowing_ = Swallow::none;
      return c >= 0x40 && c <= 0x7E ? p + 1 : p;  // a control byte is the next key's
    }
    if (c == '\a' || c == 0x18 || c == 0x1A) {
      swallowing_ = Swallow::none;
      return p + 1;
    }
    if (c != 0x1B) continue;
    if (p + 1 >= pending_.size()) {
      if (final) swallowing_ = Swallow::none;
      return final ? p + 1 : p;  // the Esc may begin the string's end
    }
    swallowing_ = Swallow::none;
    return pending_[p + 1] == '\\' ? p + 2 : p;
  }
  return p;
}

void InputParser::feed(const char* bytes, std::size_t count) {
  if (bytes && count) pending_.append(bytes, count);
  while (!pending_.empty()) {
    if (swallowing_ != Swallow::none) {
      pending_.erase(0, swallow(false));
      if (swallowing_ != Swallow::none) break;
      continue;
    }
    const Token t = tokenise(false);
    if (t.kind == Token::Kind::incomplete) break;
    dispatch(t);
    pending_.erase(0, t.end);
  }
}

void InputParser::flush() {
  if (swallowing_ != Swallow::none) pending_.erase(0, swallow(true));
  swallowing_ = Swallow::none;
  while (!pending_.empty()) {
    const Token t = tokenise(true);
    dispatch(t);
    swallowing_ = Swallow::none;
    pending_.erase(0, t.end ? t.end : 1);
  }
}

bool InputParser::next(InputEvent& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

}  // namespace qorn::pc::detail
