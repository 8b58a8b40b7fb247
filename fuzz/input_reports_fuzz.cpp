// The terminal input parser fed what terminals send besides keys: mouse reports (SGR, X10,
// broken ones), strings (OSC, DCS, APC, SOS, PM, over-long ones), replies to questions
// (device attributes, cursor position, mode and keyboard-protocol reports, the cursor
// shape), some with an Esc key pressed just before, cut into reads of any size up to 2 KB.
//
// The input is a list of pieces, each chosen and filled from the fuzz bytes. None of them is
// a key, so the only keys that may come out are the Esc keys pressed before a piece, and the
// key typed after the last must come out as itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "pc/backend/input_parser.h"

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;
using qorn::pc::detail::TerminalKeys;

constexpr std::uint16_t kEscWord = 0x011B;
constexpr std::uint16_t kTypedK = 0x256B;

std::string number(qorn::fuzz::ByteReader& in) {
  const std::uint8_t b = in.take();
  // Mostly small, sometimes long runs of digits.
  if (b < 200) return std::to_string(b);
  return std::string(1 + b % 40, static_cast<char>('0' + in.take() % 10));
}

// String contents: any byte but those that end a string (BEL, CAN, SUB, Esc).
std::string body(qorn::fuzz::ByteReader& in, std::size_t length) {
  std::string text;
  for (std::size_t i = 0; i < length && in.rest_size() > 0; ++i) {
    char c = static_cast<char>(in.take());
    if (c == '\a' || c == '\x18' || c == '\x1a' || c == '\x1b') c = '.';
    text += c;
  }
  return text;
}

// Over-long strings allowed in one input. Each comes in many small reads and the parser
// looks over what it holds of a string again at each read, up to the 1 KB it keeps, so
// sixteen of them made a run slow. One is enough: once it has ended, the pieces after it
// show that the parser is back where it began.
constexpr int kLongStrings = 1;

std::string piece(qorn::fuzz::ByteReader& in, bool& esc_before, int& long_strings) {
  const std::uint8_t choice = in.take();
  esc_before = (choice & 0x80) != 0;
  std::string out = esc_before ? "\x1b" : "";
  unsigned kind = choice % 9;
  if (kind == 7 && ++long_strings > kLongStrings) kind = 2;  // a short string instead
  switch (kind) {
    case 0:  // SGR mouse report
      out += "\x1b[<" + number(in) + ";" + number(in) + ";" + number(in);
      out += (in.take() & 1) ? 'M' : 'm';
      break;
    case 1:  // X10 mouse report
      out += "\x1b[M";
      for (int i = 0; i < 3; ++i) out += static_cast<char>(32 + in.take() % 224);
      break;
    case 2: {  // a string with either end
      static constexpr char kIntroducers[] = "P]_X^";
      out += '\x1b';
      out += kIntroducers[in.take() % 5];
      out += body(in, in.take() % 64);
      out += (in.take() & 1) ? "\a" : "\x1b\\";
      break;
    }
    case 3: {  // a reply in a private CSI form
      static constexpr const char* kFinals[] = {"c", "u", "$y", "n"};
      out += "\x1b[";
      out += (in.take() & 1) ? '?' : '>';
      out += number(in) + ";" + number(in) + kFinals[in.take() % 4];
      break;
    }
    case 4:  // a cursor position report below the first row
      out += "\x1b[" + std::to_string(2 + in.take()) + ";" + number(in) + "R";
      break;
    case 5:  // the cursor-shape answer
      out += "\x1bP1$r" + std::to_string(in.take() % 7) + " q\x1b\\";
      break;
    case 6: {  // a broken mouse report: anything printable up to its M
      out += "\x1b[<";
      const std::size_t length = in.take() % 24;
      for (std::size_t i = 0; i < length; ++i) {
        char c = static_cast<char>(0x20 + in.take() % 0x5F);
        if (c == 'M' || c == 'm') c = '-';
        out += c;
      }
      out += 'M';
      break;
    }
    case 7:  // a string longer than the parser keeps
      out += "\x1b]52;c;" + std::string(InputParser::kMaxString + in.take() % 32u, 'Q') + "\a";
      break;
    default:  // a CSI sequence longer than any key
      out += "\x1b[" + std::string(InputParser::kMaxSequence + in.take(), '1') + "~";
      break;
  }
  return out;
}

void check(InputParser& parser, bool& saw_k, int& escs) {
  InputEvent event;
  while (parser.next(event)) {
    if (event.kind == InputEvent::Kind::mouse) {
      if (saw_k || event.mouse.col < 0 || event.mouse.row < 0 || event.mouse.buttons > 7)
        std::abort();
      continue;
    }
    if (saw_k) std::abort();  // nothing after the typed key
    if (event.bios_word == kTypedK) {
      saw_k = true;
    } else if (event.bios_word == kEscWord) {
      ++escs;
    } else {
      std::abort();  // a piece of a report or string typed as a key
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::ByteReader in(data, size);
  const std::uint8_t options = in.take();
  TerminalKeys keys;
  keys.esc_esc_is_alt_esc = (options & 1) != 0;
  keys.line_feed_is_enter = (options & 2) != 0;
  std::string bytes;
  int escs = 0;
  int long_strings = 0;
  for (int pieces = 0; pieces < 16 && in.rest_size() > 0; ++pieces) {
    bool esc_before = false;
    bytes += piece(in, esc_before, long_strings);
    escs += esc_before;
  }
  bytes += 'k';

  InputParser parser(keys);
  bool saw_k = false;
  int esc_keys = 0;
  std::uint32_t state = options * 2654435761u + 1;
  for (std::size_t at = 0; at < bytes.size();) {
    state = state * 1103515245u + 12345u;
    // Mostly small reads, which cut sequences anywhere; one in four of up to 2 KB, as a
    // terminal's long reply often comes whole.
    const std::size_t most = (state >> 30) == 0 ? 2048 : 97;
    std::size_t length = 1 + ((state >> 16) % most);
    if (length > bytes.size() - at) length = bytes.size() - at;
    qorn::fuzz::ExactBlock block(length);
    std::memcpy(block.data(), bytes.data() + at, length);
    parser.feed(reinterpret_cast<const char*>(block.data()), length);
    at += length;
    check(parser, saw_k, esc_keys);
  }
  parser.flush();
  check(parser, saw_k, esc_keys);
  // Every Esc pressed before a report or string is the Esc key, none lost.
  if (!saw_k || parser.has_partial() || esc_keys != escs) std::abort();
  return 0;
}
