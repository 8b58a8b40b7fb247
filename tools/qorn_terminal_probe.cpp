// Drives the terminal back end on its own, for its end-to-end tests and for
// checking a terminal by eye:
//   qorn_terminal_probe glyphs      pages of every code-page-437 glyph in every colour;
//                                   any key shows the next page, q ends
//   qorn_terminal_probe check PAGE  reads `tmux capture-pane -e -N -p` of that page on
//                                   standard input and says which cells differ
//   qorn_terminal_probe keys [LOG]  shows each key's BIOS word and each mouse report
//                                   (and appends them to LOG), with mouse reporting on;
//                                   Ctrl-X ends by exit(), Ctrl-F raises SIGSEGV
#include <qorn/pc/stdout.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "pc/backend/ansi_writer.h"
#include "pc/backend/backend.h"
#include "pc/base/cp437.h"

namespace {

using qorn::pc::Backend;
using qorn::pc::dos_printf;
using qorn::pc::InputEvent;
using qorn::pc::ScreenImage;

constexpr int kCols = 80;
constexpr int kRows = 25;
constexpr int kColoursPerPage = 6;  // four rows of 64 glyphs each
constexpr int kPages = (256 + kColoursPerPage - 1) / kColoursPerPage;

struct Screen {
  std::vector<std::uint8_t> cells = std::vector<std::uint8_t>(kCols * kRows * 2);
  ScreenImage image;
  Screen() {
    clear();
    image.cells = cells.data();
  }
  void clear() {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
  }
  void put(int row, int col, std::uint8_t character, std::uint8_t attribute) {
    std::size_t at = static_cast<std::size_t>((row * kCols + col) * 2);
    cells[at] = character;
    cells[at + 1] = attribute;
  }
  void text(int row, int col, const std::string& s, std::uint8_t attribute = 0x07) {
    for (char c : s)
      if (col < kCols) put(row, col++, static_cast<std::uint8_t>(c), attribute);
  }
};

void draw_page(Screen& screen, int page) {
  screen.clear();
  char header[16];
  std::snprintf(header, sizeof header, "page %02d", page);
  screen.text(0, 0, header);
  for (int k = 0; k < kColoursPerPage; ++k) {
    int attribute = page * kColoursPerPage + k;
    if (attribute > 255) break;
    for (int glyph = 0; glyph < 256; ++glyph)
      screen.put(1 + k * 4 + glyph / 64, glyph % 64, static_cast<std::uint8_t>(glyph),
                 static_cast<std::uint8_t>(attribute));
  }
}

// The probe drives the back end without the machine, so it gives the terminal back at
// exit() itself, as the machine's way out does for the programs.
std::unique_ptr<Backend> g_terminal;

void close_terminal_at_exit() {
  if (g_terminal) g_terminal->close();
}

Backend* open_terminal() {
  g_terminal = qorn::pc::make_terminal_backend();
  if (!g_terminal->open()) std::exit(2);
  std::atexit(close_terminal_at_exit);
  return g_terminal.get();
}

bool wait_key(Backend& terminal, InputEvent& event) {
  for (;;) {
    while (!terminal.wait_input(50)) {
    }
    if (terminal.next_event(event)) return true;
  }
}

int show_glyphs() {
  Backend* terminal = open_terminal();
  Screen screen;
  screen.image.cursor_visible = false;
  for (int page = 0; page < kPages; ++page) {
    draw_page(screen, page);
    terminal->present(screen.image);
    InputEvent event;
    wait_key(*terminal, event);
    if (event.kind == InputEvent::Kind::key && (event.bios_word & 0xFF) == 'q') break;
  }
  terminal->close();
  return 0;
}

// One cell of a captured pane: the character and the SGR colour numbers in force.
struct Captured {
  char32_t character;
  int fg;  // 0-15, or -1 for the default
  int bg;
};

std::vector<std::vector<Captured>> parse_capture(const std::string& text) {
  std::vector<std::vector<Captured>> rows(1);
  int fg = -1, bg = -1;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    if (c == '\n') {
      rows.emplace_back();
      ++i;
      continue;
    }
    if (c == 0x1b && i + 1 < text.size() && text[i + 1] == '[') {
      std::size_t end = text.find_first_of("ABCDEFGHJKSTfhlmnsu", i + 2);
      if (end == std::string::npos) break;
      if (text[end] == 'm') {
        std::vector<int> n;
        int value = 0;
        bool any = false;
        for (std::size_t j = i + 2; j <= end; ++j) {
          if (text[j] >= '0' && text[j] <= '9') {
            value = value * 10 + (text[j] - '0');
            any = true;
          } else {
            n.push_back(any ? value : 0);
            value = 0;
            any = false;
          }
        }
        for (std::size_t j = 0; j < n.size(); ++j) {
          int p = n[j];
          if (p == 0)
            fg = bg = -1;
          else if (p >= 30 && p <= 37)
            fg = p - 30;
          else if (p >= 90 && p <= 97)
            fg = p - 90 + 8;
          else if (p == 39)
            fg = -1;
          else if (p >= 40 && p <= 47)
            bg = p - 40;
          else if (p >= 100 && p <= 107)
            bg = p - 100 + 8;
          else if (p == 49)
            bg = -1;
          else if ((p == 38 || p == 48) && j + 2 < n.size() && n[j + 1] == 5) {
            (p == 38 ? fg : bg) = n[j + 2];
            j += 2;
          }
        }
      }
      i = end + 1;
      continue;
    }
    char32_t cp = c;
    std::size_t length = 1;
    if (c >= 0xF0)
      cp = c & 0x07, length = 4;
    else if (c >= 0xE0)
      cp = c & 0x0F, length = 3;
    else if (c >= 0xC0)
      cp = c & 0x1F, length = 2;
    for (std::size_t j = 1; j < length && i + j < text.size(); ++j)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + j]) & 0x3F);
    rows.back().push_back({cp, fg, bg});
    i += length;
  }
  return rows;
}

int check_page(int page) {
  std::string text((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  std::vector<std::vector<Captured>> rows = parse_capture(text);
  Screen screen;
  draw_page(screen, page);
  int wrong = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      std::size_t at = static_cast<std::size_t>((row * kCols + col) * 2);
      std::uint8_t character = screen.cells[at];
      std::uint8_t attribute = screen.cells[at + 1];
      qorn::pc::detail::Rendition r = qorn::pc::detail::rendition_for(attribute, false);
      Captured want{qorn::pc::detail::cp437_code_point(character),
                    r.fg >= 90 ? r.fg - 90 + 8 : r.fg - 30,
                    r.bg >= 100 ? r.bg - 100 + 8 : r.bg - 40};
      Captured got{U'?', -2, -2};
      if (static_cast<std::size_t>(row) < rows.size() &&
          static_cast<std::size_t>(col) < rows[static_cast<std::size_t>(row)].size())
        got = rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      // A blank shows no foreground: any colour will do there.
      bool blank = want.character == U' ' || want.character == U'\u00A0';
      if (got.character != want.character || got.bg != want.bg || (!blank && got.fg != want.fg)) {
        if (++wrong <= 10)
          dos_printf(
              "row %d col %d: byte %u attribute %02X: want U+%04X fg %d bg %d, got U+%04X fg %d bg "
              "%d\n",
              row, col, character, attribute, static_cast<unsigned>(want.character), want.fg,
              want.bg, static_cast<unsigned>(got.character), got.fg, got.bg);
      }
    }
  }
  if (wrong) dos_printf("page %d: %d cells differ\n", page, wrong);
  return wrong ? 1 : 0;
}

void show_lines(Backend& terminal, Screen& screen, const std::vector<std::string>& lines) {
  // The heading stays on the top row; below it the latest events.
  screen.clear();
  screen.text(0, 0, "keys (Ctrl-X ends):");
  std::size_t first = lines.size() > kRows - 1 ? lines.size() - (kRows - 1) : 0;
  for (std::size_t i = first; i < lines.size(); ++i)
    screen.text(static_cast<int>(i - first) + 1, 0, lines[i]);
  terminal.present(screen.image);
}

int log_keys(const char* log_path) {
  std::FILE* log = log_path ? std::fopen(log_path, "a") : nullptr;
  Backend* terminal = open_terminal();
  terminal->set_mouse_reporting(true);
  Screen screen;
  screen.image.cursor_visible = false;
  std::vector<std::string> lines;
  for (;;) {
    show_lines(*terminal, screen, lines);
    InputEvent event;
    wait_key(*terminal, event);
    char line[64];
    if (event.kind == InputEvent::Kind::mouse)
      std::snprintf(line, sizeof line, "mouse %d %d %u", event.mouse.col, event.mouse.row,
                    event.mouse.buttons);
    else
      std::snprintf(line, sizeof line, "key %04X", event.bios_word);
    lines.push_back(line);
    if (log) {
      std::fprintf(log, "%s\n", line);
      std::fflush(log);
    }
    if (event.kind != InputEvent::Kind::key) continue;
    if (event.bios_word == 0x2D18) {
      show_lines(*terminal, screen, lines);
      std::exit(0);  // the way out through exit(): the back end must still restore
    }
    if (event.bios_word == 0x2106) std::raise(SIGSEGV);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "glyphs") return show_glyphs();
  if (mode == "check" && argc > 2) return check_page(std::atoi(argv[2]));
  if (mode == "keys") return log_keys(argc > 2 ? argv[2] : nullptr);
  std::fprintf(stderr, "usage: qorn_terminal_probe glyphs | check PAGE | keys\n");
  return 2;
}
