// qornrun: runs one of our programs on the headless screen with a scripted key
// sequence and prints the final screen as text, so a screen can be checked or
// shown in a bug report without a terminal.
//
//   qornrun [--ansi] [--idle N] [--keys SCRIPT]... [--] PROGRAM [ARGUMENTS...]
//
// SCRIPT is typed as it stands (characters beyond ASCII as their code-page-437 bytes, as a
// terminal types them); {Name} is a named key: Enter, Esc, Tab, Backspace (BS),
// Space, Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del, F1-F12, with Shift-, Ctrl- or
// Alt- in front where the PC keyboard has the combination (Alt-Q, Ctrl-Left, Shift-F1,
// Shift-Tab, Alt-1); {0x1C0D} is a raw BIOS word; {idle} or {idle N} lets the program find
// no key N times (default 1); {mouse COL ROW BUTTONS} is a mouse report (0-based cell, bit 0
// left, bit 1 right); {{ is a brace.
//
// The program runs until it ends by itself or, once the script is used up, asks for a key
// N times more (--idle, default 1); then its screen is printed to standard output (with
// --ansi, with colours as ANSI escape sequences) and qornrun ends with the program's status
// (0 when it was stopped waiting for keys). A program that never uses the screen just runs,
// its output passing through.
//
// How it works: qornrun sets QORN_HEADLESS=1, QORN_HEADLESS_INPUT (the script as tokens:
// kXXXX a word in hex, iN idle polls, mC,R,B a mouse report), QORN_HEADLESS_SCREEN (text or
// ansi) and QORN_HEADLESS_IDLE, then executes the program; the emulated PC reads them when
// the program first uses the screen.
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "pc/cp437.h"
#include "pc/keymap.h"

namespace {

using qorn::pc::detail::CursorKey;

struct NamedKey {
  const char* name;
  std::uint16_t plain, shift, ctrl, alt;  // 0: the combination does not exist
};

constexpr NamedKey named_keys[] = {
    {"enter", 0x1C0D, 0x1C0D, 0x1C0A, 0}, {"esc", 0x011B, 0x011B, 0x011B, 0},
    {"tab", 0x0F09, 0x0F00, 0, 0},        {"backspace", 0x0E08, 0x0E08, 0x0E7F, 0},
    {"bs", 0x0E08, 0x0E08, 0x0E7F, 0},    {"space", 0x3920, 0x3920, 0x3920, 0x3920},
};

struct PadKey {
  const char* name;
  CursorKey key;
};

constexpr PadKey pad_keys[] = {
    {"home", CursorKey::home}, {"up", CursorKey::up},          {"pgup", CursorKey::page_up},
    {"left", CursorKey::left}, {"right", CursorKey::right},    {"end", CursorKey::end},
    {"down", CursorKey::down}, {"pgdn", CursorKey::page_down}, {"ins", CursorKey::insert},
    {"del", CursorKey::del},
};

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::optional<std::uint16_t> function_key(const std::string& name, char modifier) {
  if (name.size() < 2 || name[0] != 'f') return std::nullopt;
  int n = std::atoi(name.c_str() + 1);
  if (n < 1 || n > 12 || name.substr(1) != std::to_string(n)) return std::nullopt;
  return qorn::pc::detail::function_key_word(n, modifier == 's', modifier == 'c', modifier == 'a');
}

// The BIOS word of a {Name}, or nothing when the name is unknown.
std::optional<std::uint16_t> key_word(const std::string& text) {
  std::string name = lower(text);
  char modifier = 0;
  for (const char* prefix : {"shift-", "ctrl-", "alt-"}) {
    if (name.rfind(prefix, 0) == 0) {
      modifier = prefix[0];
      name = name.substr(std::strlen(prefix));
      break;
    }
  }
  if (name.rfind("0x", 0) == 0 && !modifier && name.size() > 2) {
    char* end = nullptr;
    unsigned long word = std::strtoul(name.c_str() + 2, &end, 16);
    if (*end == 0 && word <= 0xFFFF) return static_cast<std::uint16_t>(word);
    return std::nullopt;
  }
  if (auto f = function_key(name, modifier)) return f;
  for (const NamedKey& key : named_keys) {
    if (name != key.name) continue;
    std::uint16_t word = modifier == 's'   ? key.shift
                         : modifier == 'c' ? key.ctrl
                         : modifier == 'a' ? key.alt
                                           : key.plain;
    if (word) return word;
    return std::nullopt;
  }
  for (const PadKey& pad : pad_keys) {
    if (name != pad.name) continue;
    if (modifier == 's') return std::nullopt;
    return qorn::pc::detail::cursor_key_word(pad.key, modifier == 'c', modifier == 'a');
  }
  if (name.size() == 1 && modifier) {
    char c = name[0];
    std::uint8_t scan = qorn::pc::detail::letter_scan_code(c);
    if (scan && modifier == 'c') return static_cast<std::uint16_t>(scan << 8 | (c - 'a' + 1));
    if (scan && modifier == 'a') return static_cast<std::uint16_t>(scan << 8);
    if (modifier == 'a' && c >= '1' && c <= '9')
      return static_cast<std::uint16_t>((0x78 + c - '1') << 8);
    if (modifier == 'a' && c == '0') return 0x8100;
    if (modifier == 'a' && c == '-') return 0x8200;
    if (modifier == 'a' && c == '=') return 0x8300;
  }
  return std::nullopt;
}

bool fail(const std::string& message) {
  std::fprintf(stderr, "qornrun: %s\n", message.c_str());
  return false;
}

char hex_digit(int value) {
  return "0123456789ABCDEF"[value & 15];
}

void add_word(std::string& tokens, std::uint16_t word) {
  tokens += " k";
  for (int shift = 12; shift >= 0; shift -= 4) tokens += hex_digit(word >> shift);
}

// A UTF-8 character of the script typed as the terminal's parser gives it: its
// code-page-437 byte without a scan code. The bytes it takes, or 0 when it is not a
// UTF-8 character that code page has.
std::size_t typed_character(const char* p, std::uint16_t& word) {
  auto lead = static_cast<unsigned char>(*p);
  std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
  if (length == 0) return 0;
  char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    auto c = static_cast<unsigned char>(p[i]);  // the text's 0 ends this too
    if ((c & 0xC0) != 0x80) return 0;
    code = (code << 6) | (c & 0x3F);
  }
  int byte = qorn::pc::detail::cp437_from_code_point(code);
  if (byte <= 0) return 0;
  word = static_cast<std::uint16_t>(byte);
  return length;
}

// Turns a script into the tokens the emulated PC reads.
bool translate(const char* script, std::string& tokens) {
  for (const char* p = script; *p; ++p) {
    if (static_cast<unsigned char>(*p) >= 0x80) {
      std::uint16_t word = 0;
      std::size_t length = typed_character(p, word);
      if (length == 0) return fail(std::string("no PC key types the character at: ") + p);
      add_word(tokens, word);
      p += length - 1;
      continue;
    }
    if (*p != '{') {
      add_word(tokens, qorn::pc::detail::bios_word_for_byte(static_cast<std::uint8_t>(*p)));
      continue;
    }
    if (p[1] == '{') {
      add_word(tokens, qorn::pc::detail::bios_word_for_byte('{'));
      ++p;
      continue;
    }
    const char* close = std::strchr(p, '}');
    if (!close) return fail(std::string("unclosed { in the keys: ") + p);
    std::string inside(p + 1, close);
    p = close;
    int col = 0, row = 0, buttons = 0, polls = 1;
    char extra = 0;
    if (lower(inside) == "idle" || std::sscanf(inside.c_str(), "idle %d%c", &polls, &extra) == 1) {
      if (polls < 1 || polls > 1000000) return fail("idle count out of range: " + inside);
      tokens += " i" + std::to_string(polls);
    } else if (std::sscanf(inside.c_str(), "mouse %d %d %d%c", &col, &row, &buttons, &extra) == 3) {
      tokens += " m" + std::to_string(col) + "," + std::to_string(row) + "," +
                std::to_string(buttons & 7);
    } else if (auto word = key_word(inside)) {
      add_word(tokens, *word);
    } else {
      return fail("unknown key {" + inside + "}");
    }
  }
  return true;
}

constexpr char usage_text[] =
    "usage: qornrun [--ansi] [--idle N] [--keys SCRIPT]... [--] PROGRAM [ARGUMENTS...]\n"
    "Runs PROGRAM on an in-memory screen, typing SCRIPT ({Enter}, {Esc}, {Down}, {F1},\n"
    "{Alt-Q}, {idle 3}, {mouse 10 5 1}, {0x1C0D}, ...), and prints its final screen.\n";

// A command line that cannot be used: what is wrong, then how it is used.
int usage_error(const std::string& problem) {
  fail(problem);
  std::fputs(usage_text, stderr);
  return 2;
}

// The same bound as {idle N} in a script.
std::optional<long> idle_count(const char* text) {
  char* end = nullptr;
  errno = 0;
  long n = std::strtol(text, &end, 10);
  if (end == text || *end != 0 || errno != 0 || n < 1 || n > 1000000) return std::nullopt;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  std::string tokens;
  bool ansi = false;
  long idle = 1;
  int i = 1;
  for (; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--") {
      ++i;
      break;
    }
    if (arg == "--ansi") {
      ansi = true;
    } else if (arg == "--keys") {
      if (i + 1 >= argc) return usage_error("--keys needs a SCRIPT");
      if (!translate(argv[++i], tokens)) return 2;
    } else if (arg == "--idle") {
      if (i + 1 >= argc) return usage_error("--idle needs a number N");
      std::optional<long> n = idle_count(argv[++i]);
      if (!n)
        return usage_error(std::string("--idle needs a number from 1 to 1000000, not ") + argv[i]);
      idle = *n;
    } else if (arg == "--help" || arg == "-h") {
      std::fputs(usage_text, stdout);
      return 0;
    } else if (!arg.empty() && arg[0] == '-') {
      return usage_error("unknown option " + arg);
    } else {
      break;
    }
  }
  if (i >= argc) return usage_error("no PROGRAM to run");
  setenv("QORN_HEADLESS", "1", 1);
  setenv("QORN_HEADLESS_INPUT", tokens.c_str(), 1);
  setenv("QORN_HEADLESS_SCREEN", ansi ? "ansi" : "text", 1);
  setenv("QORN_HEADLESS_IDLE", std::to_string(idle).c_str(), 1);
  execvp(argv[i], argv + i);
  std::fprintf(stderr, "qornrun: cannot run %s: %s\n", argv[i], std::strerror(errno));
  return 127;
}
