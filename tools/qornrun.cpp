// qornrun: runs one of our programs on the headless screen with a scripted key
// sequence and prints the final screen as text, so a screen can be checked or
// shown in a bug report without a terminal.
//
//   qornrun [--ansi] [--idle N] [--keys SCRIPT]... [--keys-file FILE]... [--] PROGRAM [ARGS...]
//
// SCRIPT is typed as it stands, each byte as the key a terminal sends it for (CR Enter, LF
// Ctrl-Enter, DEL Backspace; characters beyond ASCII as their code-page-437 bytes); {Name} is
// a named key: Enter, Esc, Tab, Backspace (BS), Space, Up, Down, Left, Right, Home, End, PgUp,
// PgDn, Ins, Del, F1-F12 or a character, with Shift-, Ctrl- or Alt- in front where the PC
// keyboard has the combination (Alt-Q, Ctrl-Left, Shift-F1, Shift-Tab, Alt-1, Alt-Enter,
// Ctrl-Tab); {0x1C0D} is a raw BIOS word; {idle} or {idle N} lets the program find no key N
// times (default 1); {mouse COL ROW BUTTONS} is a mouse report (0-based cell, bit 0 left,
// bit 1 right; a script with one gives the machine a mouse); {{ is a brace. src/pc/base/key_table.h
// has the words of every name.
// --keys-file reads a SCRIPT of any length from FILE ("-" for standard input), its line
// breaks left out, so a long script can be written a line at a time; the scripts of all
// --keys and --keys-file options are typed in the order given.
//
// The program runs until it ends by itself or, once the script is used up, asks for a key
// N times more (--idle, default 1); then its screen is printed to standard output (with
// --ansi, with colours as ANSI escape sequences) and qornrun ends with the program's status,
// or with 100 when the program was stopped still waiting for keys after the script ran out
// (1 when the screen could not be written, the cause on standard error). A program that never uses
// the screen just runs, its output passing through.
//
// How it works: qornrun writes the script as tokens (kXXXX a word in hex, iN idle polls,
// mC,R,B a mouse report) into an anonymous file, whose descriptor it names in
// QORN_HEADLESS_INPUT_FD, sets QORN_HEADLESS=1, QORN_HEADLESS_SCREEN (text or ansi) and
// QORN_HEADLESS_IDLE, then executes the program; the emulated PC reads them when the
// program first uses the screen (src/pc/backend/headless_backend.h), so the script's length
// is not bound by the limits of the environment.
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "pc/base/cp437.h"
#include "pc/base/key_table.h"

namespace {

std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The BIOS word of a {Name} or a raw {0xXXXX} (as given), or nothing when the name is unknown.
std::optional<std::uint16_t> key_word(const std::string& text) {
  std::string name = lower(text);
  if (name.rfind("0x", 0) == 0 && name.size() > 2) {
    char* end = nullptr;
    unsigned long word = std::strtoul(name.c_str() + 2, &end, 16);
    if (*end == 0 && word <= 0xFFFF) return static_cast<std::uint16_t>(word);
    return std::nullopt;
  }
  // A named editing or cursor key is typed as a PC keyboard's own arrows are: the grey block's.
  const auto word = qorn::pc::detail::named_key_word(text);
  if (!word) return std::nullopt;
  return qorn::pc::detail::grey_key_word(*word);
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
      add_word(tokens, qorn::pc::detail::terminal_byte_word(static_cast<std::uint8_t>(*p)));
      continue;
    }
    if (p[1] == '{') {
      add_word(tokens, qorn::pc::detail::terminal_byte_word('{'));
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

// The status when the script ran out while the program still waited for keys: apart from
// every status of our programs (0 to 2) and of the shell (126, 127, 128 + a signal).
constexpr int kScriptRanOut = 100;

constexpr char usage_text[] =
    "usage: qornrun [--ansi] [--idle N] [--keys SCRIPT]... [--keys-file FILE]... [--] PROGRAM "
    "[ARGUMENTS...]\n"
    "Runs PROGRAM on an in-memory screen, typing SCRIPT ({Enter}, {Esc}, {Down}, {F1},\n"
    "{Alt-Q}, {idle 3}, {mouse 10 5 1}, {0x1C0D}, ...), and prints its final screen.\n"
    "Ends with PROGRAM's status, or 100 when the script ran out while it waited for keys.\n";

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

// The script in FILE ("-": standard input) without its line breaks, or nothing with the
// reason on standard error.
std::optional<std::string> read_keys_file(const std::string& name) {
  FILE* file = name == "-" ? stdin : std::fopen(name.c_str(), "rb");
  if (!file) {
    fail("cannot read the keys file " + name + ": " + std::strerror(errno));
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  const int error = std::ferror(file) ? errno : 0;
  if (file != stdin) std::fclose(file);
  if (error != 0) {
    fail("cannot read the keys file " + name + ": " + std::strerror(error));
    return std::nullopt;
  }
  if (text.find('\0') != std::string::npos) {
    fail("the keys file " + name + " holds a NUL byte; write {0x0300} for Ctrl-2");
    return std::nullopt;
  }
  std::string script;
  script.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') continue;
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    script += text[i];
  }
  return script;
}

// An anonymous file holding `tokens` from its start, left open across exec; -1 with the
// reason on standard error.
int tokens_file(const std::string& tokens) {
  int fd = ::memfd_create("qornrun-keys", 0);
  if (fd < 0) {
    FILE* file = std::tmpfile();  // where there are no memory files
    fd = file ? ::dup(::fileno(file)) : -1;
    if (file) std::fclose(file);
  }
  std::size_t done = 0;
  while (fd >= 0 && done < tokens.size()) {
    ssize_t n = ::write(fd, tokens.data() + done, tokens.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      fd = -1;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (fd >= 0 && ::lseek(fd, 0, SEEK_SET) == 0) return fd;
  fail(std::string("cannot hand the keys over: ") + std::strerror(errno));
  if (fd >= 0) ::close(fd);
  return -1;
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
    } else if (arg == "--keys-file") {
      if (i + 1 >= argc) return usage_error("--keys-file needs a FILE");
      std::optional<std::string> script = read_keys_file(argv[++i]);
      if (!script || !translate(script->c_str(), tokens)) return 2;
    } else if (arg == "--idle") {
      if (i + 1 >= argc) return usage_error("--idle needs a number N");
      std::optional<long> n = idle_count(argv[++i]);
      if (!n)
        return usage_error(std::string("--idle needs a number from 1 to 1000000, not ") + argv[i]);
      idle = *n;
    } else if (arg == "--help" || arg == "-h") {
      errno = 0;
      std::fputs(usage_text, stdout);
      if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
      std::fprintf(stderr, "qornrun: write error: %s\n", std::strerror(errno ? errno : EIO));
      return 1;
    } else if (!arg.empty() && arg[0] == '-') {
      return usage_error("unknown option " + arg);
    } else {
      break;
    }
  }
  if (i >= argc) return usage_error("no PROGRAM to run");
  int keys = tokens_file(tokens);
  if (keys < 0) return 2;
  setenv("QORN_HEADLESS", "1", 1);
  setenv("QORN_HEADLESS_INPUT_FD", std::to_string(keys).c_str(), 1);
  unsetenv("QORN_HEADLESS_INPUT");
  setenv("QORN_HEADLESS_SCREEN", ansi ? "ansi" : "text", 1);
  setenv("QORN_HEADLESS_IDLE", std::to_string(idle).c_str(), 1);
  setenv("QORN_HEADLESS_STARVED_STATUS", std::to_string(kScriptRanOut).c_str(), 1);
  execvp(argv[i], argv + i);
  std::fprintf(stderr, "qornrun: cannot run %s: %s\n", argv[i], std::strerror(errno));
  return 127;
}
