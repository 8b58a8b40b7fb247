// The ANSI writer: the emulated screen as the bytes an xterm-like terminal needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/ansi_writer.h"
#include "pc/backend/narrow_glyphs.h"
#include "pc/base/cp437.h"

namespace {

using qorn::pc::ScreenImage;
using namespace qorn::pc::detail;

// A screen in memory, filled with blanks in light grey on black.
struct Screen {
  // Each cell takes two bytes, the character and then its attribute, so a 3×2 screen holds 12
  // bytes. Every cell starts as a blank with attribute 0x07, so a cell that is never written still
  // has a definite colour to draw and compare.
  Screen(int cols, int rows) : cells(static_cast<std::size_t>(cols * rows * 2)) {
    for (std::size_t i = 0; i < cells.size(); i += 2) {
      cells[i] = ' ';
      cells[i + 1] = 0x07;
    }
    image.cols = cols;
    image.rows = rows;
    // The cursor starts hidden. Tests that need it set cursor_visible, cursor_row, cursor_col and
    // cursor_block on image directly.
    image.cursor_visible = false;
  }
  // Writes left to right from (row, col) with one attribute. The offset is (row*cols + col)*2 with
  // no clipping, so text longer than the rest of the row runs on into the next row.
  void put(int row, int col, const char* text, std::uint8_t attribute) {
    for (; *text; ++text, ++col) {
      std::size_t at = static_cast<std::size_t>((row * image.cols + col) * 2);
      cells[at] = static_cast<std::uint8_t>(*text);
      cells[at + 1] = attribute;
    }
  }
  // Refreshes image.cells from the vector on every call, because the vector's buffer can move
  // between constructions and copies. The returned image points into this Screen, so the Screen
  // must outlive it.
  const ScreenImage& view() {
    image.cells = cells.data();
    return image;
  }
  std::vector<std::uint8_t> cells;
  ScreenImage image;
};

// Traced: the cursor is hidden, attributes are reset, the cursor goes home and the screen is
// cleared. Row 0 gets attribute 0x07 as 37;40 and is drawn with its trailing blank. Row 1 starts
// with ESC[2H, the column defaulting to 1. Attribute 0x1E becomes 93;44: background 1 gives 44 and
// foreground 14 gives 93.
TEST(AnsiWriter, FirstUpdateDrawsEveryCell) {
  Screen s(3, 2);
  s.put(0, 0, "AB", 0x07);
  s.put(1, 0, "xyz", 0x1E);
  AnsiWriter writer;
  EXPECT_EQ(writer.update(s.view()),
            "\x1b[?25l\x1b[0m\x1b[H\x1b[2J"
            "\x1b[0;37;40mAB "
            "\x1b[2H\x1b[93;44mxyz");
}

// The writer keeps the screen and cursor it last sent, so an unchanged screen costs nothing. Each
// following step is traced against that remembered state.
TEST(AnsiWriter, SendsOnlyWhatChanged) {
  Screen s(3, 2);
  s.put(1, 0, "xyz", 0x1E);
  AnsiWriter writer;
  writer.update(s.view());
  EXPECT_EQ(writer.update(s.view()), "");

  s.put(1, 1, "Y", 0x1E);  // same colours: a move and the character
  // Row 1, column 1 counts from zero, so the one-based move is ESC[2;2H. The attribute matches the
  // last one sent, so no colour parameters follow.
  EXPECT_EQ(writer.update(s.view()), "\x1b[2;2HY");

  s.put(0, 1, "b", 0x4F);  // new colours: only the parameters that differ
  // Attribute 0x4F gives 97 (foreground 15) and 41 (background 4). Both differ from the 93;44 in
  // force, so both are sent, with no leading 0 reset.
  EXPECT_EQ(writer.update(s.view()), "\x1b[1;2H\x1b[97;41mb");

  s.put(0, 0, "c", 0x4F);  // back to the row's start: a carriage return
  // After "b" the cursor sits at row 0, column 2. Column 0 of the same row is one carriage return
  // away, and 0x4F is still in force.
  EXPECT_EQ(writer.update(s.view()), "\rc");

  s.put(1, 0, "pq", 0x1E);  // the next row's start: a short move, then one colour change
  // From row 0, column 1 the target is row 1, column 0. ESC[2H is shorter than ESC[2;1H. Going
  // from 0x4F back to 0x1E changes both colours, which is the single change.
  EXPECT_EQ(writer.update(s.view()), "\x1b[2H\x1b[93;44mpq");
}

TEST(AnsiWriter, RewritesShortGapsInsteadOfMoving) {
  Screen s(10, 1);
  AnsiWriter writer;
  // The first update's full repaint is taken here, so the next update compares against the blank
  // screen.
  writer.update(s.view());
  s.put(0, 2, "a", 0x07);
  // Only columns 2 and 4 change. The unchanged blank at column 3 between them is resent as one
  // byte instead of a cursor move.
  s.put(0, 4, "b", 0x07);
  // After "a" the cursor is at column 3; the blank there is cheaper to rewrite than a move.
  EXPECT_EQ(writer.update(s.view()), "\x1b[1;3Ha b");
}

TEST(AnsiWriter, CursorShownPlacedShapedAndHidden) {
  Screen s(4, 2);
  AnsiWriter writer;
  writer.update(s.view());
  // Hidden at the first update, so no shape has been sent yet.
  EXPECT_FALSE(writer.cursor_shape_changed());

  s.image.cursor_visible = true;
  s.image.cursor_row = 1;
  s.image.cursor_col = 2;
  // The shape comes first, then the position (row 1, column 2 as ESC[2;3H), then the cursor is
  // shown.
  EXPECT_EQ(writer.update(s.view()), "\x1b[3 q\x1b[2;3H\x1b[?25h");  // underline: overwrite
  EXPECT_TRUE(writer.cursor_shape_changed());

  s.image.cursor_block = true;
  // Position and visibility are unchanged, so only the new shape is sent.
  EXPECT_EQ(writer.update(s.view()), "\x1b[1 q");  // block: insert

  s.image.cursor_col = 0;
  // A move to column 0 of the cursor's current row costs a carriage return, as for text.
  EXPECT_EQ(writer.update(s.view()), "\r");

  s.image.cursor_visible = false;
  // Hiding sends only the hide sequence. No move is made for a cursor that will not be seen.
  EXPECT_EQ(writer.update(s.view()), "\x1b[?25l");
}

// invalidate drops the remembered screen. The next update of the same image is then byte for byte
// the first update.
TEST(AnsiWriter, InvalidateRepaints) {
  Screen s(2, 1);
  AnsiWriter writer;
  std::string first = writer.update(s.view());
  writer.invalidate();
  EXPECT_EQ(writer.update(s.view()), first);
}

// Each of the 2000 cells holds 0xB1 sent as a three-byte UTF-8 glyph, so the first update passes
// 6000 bytes.
TEST(AnsiWriter, OneCellOfAFullScreenIsAFewDozenBytes) {
  Screen s(80, 25);
  for (int row = 0; row < 25; ++row) s.put(row, 0, std::string(80, '\xb1').c_str(), 0x1F);
  s.image.cursor_visible = true;
  s.image.cursor_row = 3;
  s.image.cursor_col = 7;
  AnsiWriter writer;
  std::string first = writer.update(s.view());
  EXPECT_GT(first.size(), 2000u * 3);

  s.put(12, 40, "\xdb", 0x4E);  // a different glyph in other colours, mid-screen
  std::string change = writer.update(s.view());
  std::printf("bytes for a one-cell change: %zu (full screen %zu)\n", change.size(), first.size());
  EXPECT_LE(change.size(), 36u);
  // 25 bytes: an 8-byte move to the one-based ESC[13;41H, an 8-byte 93;41 for attribute 0x4E, the
  // 3-byte glyph, and a 6-byte move back to the visible cursor at row 3, column 7.
  EXPECT_EQ(change, "\x1b[13;41H\x1b[93;41m\xe2\x96\x88\x1b[4;8H");
}

// attribute = b<<4 | f. The foreground indexes fg with all four bits. The background indexes bg
// with its low three bits, and bit 3 adds 60. For example 0x9E gives 93 and 44+60 = 104.
TEST(Rendition, DosColoursBecomeAnsiColours) {
  const int fg[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
  const int bg[8] = {40, 44, 42, 46, 41, 45, 43, 47};
  for (int f = 0; f < 16; ++f) {
    for (int b = 0; b < 16; ++b) {
      auto attribute = static_cast<std::uint8_t>(b << 4 | f);
      Rendition r = rendition_for(attribute, false);
      EXPECT_EQ(r.fg, fg[f]) << attribute;
      EXPECT_EQ(r.bg, bg[b & 7] + (b & 8 ? 60 : 0)) << attribute;
      EXPECT_FALSE(r.underline);
    }
  }
}

// The cases show that monochrome keeps only grey or white on black, underline (attribute 0x01),
// reverse (0x70 as 30;47) and all-black (0x00).
TEST(Rendition, Monochrome) {
  EXPECT_EQ(rendition_for(0x07, true), (Rendition{37, 40, false}));
  EXPECT_EQ(rendition_for(0x0F, true), (Rendition{97, 40, false}));
  EXPECT_EQ(rendition_for(0x01, true), (Rendition{37, 40, true}));
  EXPECT_EQ(rendition_for(0x70, true), (Rendition{30, 47, false}));
  EXPECT_EQ(rendition_for(0x00, true), (Rendition{30, 40, false}));
}

// Bytes 0 and 32 both give a space. Every high byte round-trips through cp437_from_code_point.
// ASCII letters and the code point of low byte 1 give -1 in reverse.
TEST(Glyphs, CodePage437) {
  EXPECT_EQ(cp437_code_point(0), U' ');
  EXPECT_EQ(cp437_code_point(32), U' ');
  EXPECT_EQ(cp437_code_point(1), U'\u263A');
  EXPECT_EQ(cp437_code_point(127), U'\u2302');
  EXPECT_EQ(cp437_code_point(130), U'\u00E9');
  EXPECT_EQ(cp437_code_point(0xC9), U'\u2554');
  EXPECT_EQ(cp437_code_point(255), U'\u00A0');
  EXPECT_EQ(std::string(cp437_glyph(0xB0).bytes, cp437_glyph(0xB0).length), "\xe2\x96\x91");
  EXPECT_EQ(std::string(cp437_glyph('A').bytes, cp437_glyph('A').length), "A");
  for (int byte = 128; byte < 256; ++byte)
    EXPECT_EQ(cp437_from_code_point(cp437_code_point(static_cast<std::uint8_t>(byte))), byte);
  EXPECT_EQ(cp437_from_code_point(U'a'), -1);
  EXPECT_EQ(cp437_from_code_point(U'\u263A'), -1);
  EXPECT_EQ(cp437_from_code_point(U'\u03B2'), 0xE1);
}

// Rows end in CRLF and trailing default blanks are dropped. Row 2's two 0x07 spaces therefore
// vanish with row 3, while row 1 keeps its leading blank. Coloured text is wrapped in a full SGR
// and a reset.
TEST(FinalScreen, TrailingBlanksLeftOut) {
  Screen s(6, 4);
  s.put(0, 0, "Bye", 0x07);
  s.put(1, 1, "x", 0x1F);
  s.put(2, 0, "  ", 0x07);
  EXPECT_EQ(final_screen_text(s.view()),
            "Bye\r\n"
            " \x1b[0;97;44mx\x1b[0m\r\n");
  Screen empty(6, 4);
  // A screen of nothing but default blanks yields no text at all, not empty lines.
  EXPECT_EQ(final_screen_text(empty.view()), "");
}

TEST(FinalScreen, ColouredBackgroundIsNotBlank) {
  Screen s(3, 2);
  s.put(1, 0, "   ", 0x10);
  // Attribute 0x10 gives 30;44. Blanks on a non-black background count as content. The empty row 0
  // above it still yields its CRLF.
  EXPECT_EQ(final_screen_text(s.view()), "\r\n\x1b[0;30;44m   \x1b[0m\r\n");
}

TEST(SmallTerminal, NoticeSaysWhatIsNeeded) {
  // The notice names both the size needed and the window's own size.
  std::string notice = small_terminal_notice(60, 20, 80, 25);
  EXPECT_NE(notice.find("80x25"), std::string::npos);
  EXPECT_NE(notice.find("60x20"), std::string::npos);
  std::string tiny = small_terminal_notice(10, 1, 80, 25);
  EXPECT_EQ(tiny.find("60x20"), std::string::npos);
}

// The notice's lines as the terminal shows them: the text between cursor moves.
std::vector<std::string> notice_lines(const std::string& notice) {
  // Collects the text that follows each cursor-position sequence, up to the next escape.
  std::vector<std::string> lines;
  // The +1 starts the search inside the clearing sequence, so its own escape is skipped.
  std::size_t at = notice.find("\x1b[2J") + 1;  // after the clearing
  while ((at = notice.find('\x1b', at)) != std::string::npos) {
    // H, J, l and m are the final bytes of the sequences the notice uses.
    std::size_t end = notice.find_first_of("HJlm", at);
    std::size_t next = notice.find('\x1b', end);
    // When no escape follows, next is npos and substr stops at the string's end.
    if (notice[end] == 'H') lines.push_back(notice.substr(end + 1, next - end - 1));
    at = end;
  }
  return lines;
}

// The windows include very narrow (20 columns) and very short (2 and 3 rows) ones. Joining with
// spaces cannot rebuild a split "80x25", so it must stand whole on one line.
TEST(SmallTerminal, NoticeFitsAndAlwaysShowsTheSizeNeeded) {
  struct Window {
    int cols, rows;
  };
  for (Window w : {Window{20, 5}, Window{21, 5}, Window{25, 6}, Window{40, 10}, Window{60, 20},
                   Window{79, 40}, Window{80, 3}, Window{30, 2}}) {
    SCOPED_TRACE(std::to_string(w.cols) + "x" + std::to_string(w.rows));
    std::vector<std::string> lines = notice_lines(small_terminal_notice(w.cols, w.rows, 80, 25));
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), static_cast<std::size_t>(w.rows));
    std::string joined;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(w.cols)) << line;
      joined += line + ' ';
    }
    EXPECT_NE(joined.find("80x25"), std::string::npos) << joined;
  }
  // Where there is room, the whole text in three sentences.
  EXPECT_EQ(notice_lines(small_terminal_notice(40, 10, 80, 25)),
            (std::vector<std::string>{"This program needs a terminal of at", "least 80x25.",
                                      "This one is 40x10.", "Please enlarge the window."}));
}

// With 8 colours a bright foreground becomes its base colour plus bold, and background bit 3 is
// dropped (0x9E gives 33;44;1). With none, only bold and reverse remain. With 2, 0x0F is bold.
TEST(FewerColours, BrightAsBoldOnEightAndReverseVideoOnNone) {
  struct Case {
    std::uint8_t attribute;
    int colours;
    const char* sgr;  // what a first update draws the cell with
  };
  const Case cases[] = {
      {0x1F, 256, "\x1b[0;97;44m"}, {0x1F, 16, "\x1b[0;97;44m"}, {0x1F, 8, "\x1b[0;37;44;1m"},
      {0x9E, 8, "\x1b[0;33;44;1m"}, {0x17, 8, "\x1b[0;37;44m"},  {0x1F, 0, "\x1b[0;1;7m"},
      {0x07, 0, "\x1b[0m"},         {0x70, 0, "\x1b[0;7m"},      {0x0F, 2, "\x1b[0;1m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.attribute) + " in " + std::to_string(c.colours));
    Screen s(1, 1);
    s.put(0, 0, "x", c.attribute);
    AnsiWriter writer(TerminalCaps{c.colours, true});
    EXPECT_EQ(writer.update(s.view()), std::string("\x1b[?25l\x1b[0m\x1b[H\x1b[2J") + c.sgr + "x");
  }
  // Changes between cells switch bold and reverse video off again.
  Screen s(2, 1);
  s.put(0, 0, "a", 0x1F);
  s.put(0, 1, "b", 0x07);
  // Going from 0x1F to 0x07 in 8 colours, the foreground stays 37 while bold is turned off (22)
  // and the background becomes 40.
  EXPECT_NE(AnsiWriter(TerminalCaps{8, true}).update(s.view()).find("\x1b[22;40mb"),
            std::string::npos);
  // With no colours, the same step turns off bold (22) and reverse (27).
  EXPECT_NE(AnsiWriter(TerminalCaps{0, true}).update(s.view()).find("\x1b[22;27mb"),
            std::string::npos);
}

TEST(NarrowGlyphs, LinesInTheDecSetOtherGlyphsInAscii) {
  Screen s(8, 2);
  s.put(0, 0,
        "\xC9\xCD\xBB"
        "A\x82\xB3\xC4",
        0x07);                        // ╔═╗Aé│─
  s.put(1, 0, "\x10\xDB\xF8", 0x07);  // ►█°
  AnsiWriter writer(TerminalCaps{256, false});
  std::string out = writer.update(s.view());
  EXPECT_NE(out.find("\x1b(0lqk\x1b(BAe\x1b(0xq\x1b(B"), std::string::npos) << out;
  EXPECT_NE(out.find(">#o"), std::string::npos) << out;
  std::string last = final_screen_text(s.view(), TerminalCaps{256, false});
  EXPECT_EQ(last, "\x1b(0lqk\x1b(BAe\x1b(0xq\x1b(B\r\n>#o\r\n");
  // Both the live update and the final text are checked byte by byte for being below 0x80.
  for (const std::string& text : {out, last})
    for (char c : text) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << text;

  // Every box piece has a DEC glyph, and nothing else does but the shades.
  for (int byte = 0; byte < 256; ++byte) {
    char dec = dec_graphics_glyph(static_cast<std::uint8_t>(byte));
    bool piece = byte >= 0xB3 && byte <= 0xDA;
    bool shade = byte >= 0xB0 && byte <= 0xB2;
    EXPECT_EQ(dec != 0, piece || shade) << byte;
    if (dec != 0) {
      EXPECT_NE(std::string("ajklmnqtuvwx").find(dec), std::string::npos) << byte;
    }
    char ascii = ascii_stand_in(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(ascii >= 0x20 && ascii < 0x7F) << byte;
  }
}

}  // namespace
