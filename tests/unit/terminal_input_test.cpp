// The terminal's bytes as BIOS keyboard words and mouse reports.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/input_parser.h"

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;

std::vector<std::uint16_t> keys_of(InputParser& parser) {
  std::vector<std::uint16_t> words;
  InputEvent event;
  while (parser.next(event))
    if (event.kind == InputEvent::Kind::key) words.push_back(event.bios_word);
  return words;
}

struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::uint16_t> words;
};

const std::vector<KeyCase> kKeyCases = {
    // Typed characters: scan code of the US key, character.
    {"a", "a", {0x1E61}},
    {"A", "A", {0x1E41}},
    {"q", "q", {0x1071}},
    {"z", "z", {0x2C7A}},
    {"1", "1", {0x0231}},
    {"0", "0", {0x0B30}},
    {"!", "!", {0x0221}},
    {"space", " ", {0x3920}},
    {"minus", "-", {0x0C2D}},
    {"equals", "=", {0x0D3D}},
    {"slash", "/", {0x352F}},
    {"tilde", "~", {0x297E}},
    // Control keys.
    {"Enter", "\r", {0x1C0D}},
    {"Ctrl-Enter", "\n", {0x1C0A}},
    {"Tab", "\t", {0x0F09}},
    {"Backspace DEL", "\x7f", {0x0E08}},
    {"Backspace BS", "\x08", {0x0E08}},
    {"Ctrl-A", "\x01", {0x1E01}},
    {"Ctrl-Q", "\x11", {0x1011}},
    {"Ctrl-Y", "\x19", {0x1519}},
    {"Ctrl-Z byte", "\x1a", {0x2C1A}},
    {"Ctrl-@", std::string(1, '\0'), {0x0300}},
    {"Esc", "\x1b", {0x011B}},
    {"Esc Esc", "\x1b\x1b", {0x011B, 0x011B}},
    {"Shift-Tab", "\x1b[Z", {0x0F00}},
    // Alt as an Esc prefix: character 0.
    {"Alt-q", "\x1bq", {0x1000}},
    {"Alt-Q", "\x1bQ", {0x1000}},
    {"Alt-r", "\x1br", {0x1300}},
    {"Alt-y", "\x1by", {0x1500}},
    {"Alt-u", "\x1bu", {0x1600}},
    {"Alt-1", "\x1b\x31", {0x7800}},
    {"Alt-9", "\x1b\x39", {0x8000}},
    {"Alt-0", "\x1b\x30", {0x8100}},
    {"Alt-minus", "\x1b-", {0x8200}},
    {"Alt-equals", "\x1b=", {0x8300}},
    {"Alt-Backspace", "\x1b\x7f", {0x0E00}},
    // Cursor block, both forms.
    {"Up CSI", "\x1b[A", {0x4800}},
    {"Up SS3", "\x1bOA", {0x4800}},
    {"Down CSI", "\x1b[B", {0x5000}},
    {"Down SS3", "\x1bOB", {0x5000}},
    {"Right CSI", "\x1b[C", {0x4D00}},
    {"Right SS3", "\x1bOC", {0x4D00}},
    {"Left CSI", "\x1b[D", {0x4B00}},
    {"Left SS3", "\x1bOD", {0x4B00}},
    {"Home CSI", "\x1b[H", {0x4700}},
    {"Home SS3", "\x1bOH", {0x4700}},
    {"Home tilde", "\x1b[1~", {0x4700}},
    {"End CSI", "\x1b[F", {0x4F00}},
    {"End SS3", "\x1bOF", {0x4F00}},
    {"End tilde", "\x1b[4~", {0x4F00}},
    {"Ins", "\x1b[2~", {0x5200}},
    {"Del", "\x1b[3~", {0x5300}},
    {"PgUp", "\x1b[5~", {0x4900}},
    {"PgDn", "\x1b[6~", {0x5100}},
    {"Shift-Up", "\x1b[1;2A", {0x4800}},
    // Ctrl with the cursor block.
    {"Ctrl-Up", "\x1b[1;5A", {0x8D00}},
    {"Ctrl-Down", "\x1b[1;5B", {0x9100}},
    {"Ctrl-Right", "\x1b[1;5C", {0x7400}},
    {"Ctrl-Left", "\x1b[1;5D", {0x7300}},
    {"Ctrl-Home", "\x1b[1;5H", {0x7700}},
    {"Ctrl-End", "\x1b[1;5F", {0x7500}},
    {"Ctrl-PgUp", "\x1b[5;5~", {0x8400}},
    {"Ctrl-PgDn", "\x1b[6;5~", {0x7600}},
    {"Ctrl-Ins", "\x1b[2;5~", {0x9200}},
    {"Ctrl-Del", "\x1b[3;5~", {0x9300}},
    // Alt with the cursor block, as a modifier and as an Esc prefix.
    {"Alt-Up", "\x1b[1;3A", {0x9800}},
    {"Alt-Down", "\x1b[1;3B", {0xA000}},
    {"Alt-Right", "\x1b[1;3C", {0x9D00}},
    {"Alt-Left", "\x1b[1;3D", {0x9B00}},
    {"Alt-Home", "\x1b[1;3H", {0x9700}},
    {"Alt-End", "\x1b[1;3F", {0x9F00}},
    {"Alt-PgUp", "\x1b[5;3~", {0x9900}},
    {"Alt-PgDn", "\x1b[6;3~", {0xA100}},
    {"Alt-Ins", "\x1b[2;3~", {0xA200}},
    {"Alt-Del", "\x1b[3;3~", {0xA300}},
    {"Esc-prefixed Alt-Up", "\x1b\x1b[A", {0x9800}},
    {"Esc-prefixed Alt-Left SS3", "\x1b\x1bOD", {0x9B00}},
    // Function keys.
    {"F1 SS3", "\x1bOP", {0x3B00}},
    {"F2 SS3", "\x1bOQ", {0x3C00}},
    {"F3 SS3", "\x1bOR", {0x3D00}},
    {"F4 SS3", "\x1bOS", {0x3E00}},
    {"F1 tilde", "\x1b[11~", {0x3B00}},
    {"F5", "\x1b[15~", {0x3F00}},
    {"F6", "\x1b[17~", {0x4000}},
    {"F7", "\x1b[18~", {0x4100}},
    {"F8", "\x1b[19~", {0x4200}},
    {"F9", "\x1b[20~", {0x4300}},
    {"F10", "\x1b[21~", {0x4400}},
    {"F11", "\x1b[23~", {0x8500}},
    {"F12", "\x1b[24~", {0x8600}},
    {"F1 Linux console", "\x1b[[A", {0x3B00}},
    {"Shift-F1", "\x1b[1;2P", {0x5400}},
    {"Shift-F5", "\x1b[15;2~", {0x5800}},
    {"Shift-F10", "\x1b[21;2~", {0x5D00}},
    {"Shift-F11", "\x1b[23;2~", {0x8700}},
    {"Shift-F12", "\x1b[24;2~", {0x8800}},
    {"Ctrl-F1", "\x1b[1;5P", {0x5E00}},
    {"Ctrl-F10", "\x1b[21;5~", {0x6700}},
    {"Ctrl-F11", "\x1b[23;5~", {0x8900}},
    {"Ctrl-F12", "\x1b[24;5~", {0x8A00}},
    {"Alt-F2", "\x1b[1;3Q", {0x6900}},
    {"Alt-F10", "\x1b[21;3~", {0x7100}},
    {"Alt-F11", "\x1b[23;3~", {0x8B00}},
    {"Alt-F12", "\x1b[24;3~", {0x8C00}},
    {"Esc-prefixed Alt-F1", "\x1b\x1bOP", {0x6800}},
    {"xterm Ctrl-Enter", "\x1b[27;5;13~", {0x1C0A}},
    {"CSI u Ctrl-Tab", "\x1b[9;5u", {0x9400}},
    {"CSI u Alt-Enter", "\x1b[13;3u", {0x1C00}},
    {"CSI u Ctrl-Space", "\x1b[32;5u", {0x3920}},
    {"CSI u Ctrl-2", "\x1b[50;5u", {0x0300}},
    // Typed non-ASCII characters: their code-page-437 byte, scan code 0.
    {"e acute", "\xc3\xa9", {0x0082}},
    {"C cedilla", "\xc3\x87", {0x0080}},
    {"n tilde", "\xc3\xb1", {0x00A4}},
    {"pound", "\xc2\xa3", {0x009C}},
    {"light shade", "\xe2\x96\x91", {0x00B0}},
    {"euro has no byte", "\xe2\x82\xac", {}},
    // Several keys in one read; rubbish between them is dropped, the keys kept.
    {"keys in a row", "ab\x1b[Ac", {0x1E61, 0x3062, 0x4800, 0x2E63}},
    {"unknown CSI", "\x1b[99zX", {0x2D58}},
    {"private reply", "\x1b[?1;2cX", {0x2D58}},
    {"bracketed paste", "\x1b[200~hi\x1b[201~", {0x2368, 0x1769}},
    {"broken CSI", "\x1b[12\x01", {0x1E01}},
    {"stray byte",
     "\xff"
     "a",
     {0x1E61}},
    {"cut UTF-8",
     "\xc3"
     "a",
     {0x1E61}},
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, WholeRead) {
  const KeyCase& c = GetParam();
  InputParser parser;
  parser.feed(c.bytes.data(), c.bytes.size());
  parser.flush();
  EXPECT_EQ(keys_of(parser), c.words);
}

TEST_P(KeyTable, OneByteAtATime) {
  const KeyCase& c = GetParam();
  InputParser parser;
  for (char byte : c.bytes) parser.feed(&byte, 1);
  parser.flush();
  EXPECT_EQ(keys_of(parser), c.words);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(InputParser, PartialSequenceWaitsForTheRest) {
  InputParser parser;
  parser.feed("x\x1b[1;5", 6);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x2D78});
  EXPECT_TRUE(parser.has_partial());
  parser.feed("A", 1);
  EXPECT_FALSE(parser.has_partial());
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x8D00});

  parser.feed("\xc3", 1);
  EXPECT_TRUE(keys_of(parser).empty());
  parser.feed("\xa9", 1);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x0082});
}

TEST(InputParser, LoneEscIsTheKeyOnlyAfterTheWait) {
  InputParser parser;
  parser.feed("\x1b", 1);
  EXPECT_TRUE(keys_of(parser).empty());
  EXPECT_TRUE(parser.has_partial());
  parser.flush();
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x011B});
  parser.feed("a", 1);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
}

TEST(InputParser, EscBracketAloneIsAltBracket) {
  InputParser parser;
  parser.feed("\x1b[", 2);
  parser.flush();
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1A00});
}

// An over-long sequence goes whole, up to its final byte however many reads bring it: none
// of its digits are typed. The key after it arrives.
TEST(InputParser, OverlongSequenceIsSwallowedWhole) {
  InputParser parser;
  std::string junk = "\x1b[" + std::string(200, '1');
  parser.feed(junk.data(), junk.size());
  parser.feed("2;3", 3);
  EXPECT_TRUE(parser.has_partial());
  parser.feed("~a", 2);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
  EXPECT_FALSE(parser.has_partial());
  // One that never ends holds nothing back once the wait is over.
  parser.feed(junk.data(), junk.size());
  parser.flush();
  parser.feed("a", 1);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
}

struct MouseCase {
  const char* name;
  std::string bytes;
  int col, row;
  std::uint8_t buttons;
};

TEST(InputParser, MouseReports) {
  // One parser through the whole list: the buttons held carry from report to report.
  const std::vector<MouseCase> cases = {
      {"SGR left press", "\x1b[<0;10;5M", 9, 4, 1},
      {"SGR motion with left", "\x1b[<32;11;5M", 10, 4, 1},
      {"SGR right press too", "\x1b[<2;11;5M", 10, 4, 3},
      {"SGR left release", "\x1b[<0;11;6m", 10, 5, 2},
      {"SGR right release", "\x1b[<2;11;6m", 10, 5, 0},
      {"SGR middle press", "\x1b[<1;1;1M", 0, 0, 4},
      {"SGR middle release", "\x1b[<1;1;1m", 0, 0, 0},
      {"SGR motion, nothing held", "\x1b[<35;80;25M", 79, 24, 0},
      {"X10 left press", std::string("\x1b[M") + char(32) + char(33 + 9) + char(33 + 4), 9, 4, 1},
      {"X10 release", std::string("\x1b[M") + char(35) + char(33 + 9) + char(33 + 4), 9, 4, 0},
      {"X10 right press", std::string("\x1b[M") + char(34) + char(33) + char(33), 0, 0, 2},
      {"X10 release again", std::string("\x1b[M") + char(35) + char(33) + char(33), 0, 0, 0},
  };
  InputParser parser;
  for (const MouseCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (char byte : c.bytes) parser.feed(&byte, 1);
    InputEvent event;
    ASSERT_TRUE(parser.next(event));
    ASSERT_EQ(event.kind, InputEvent::Kind::mouse);
    EXPECT_EQ(event.mouse.col, c.col);
    EXPECT_EQ(event.mouse.row, c.row);
    EXPECT_EQ(event.mouse.buttons, c.buttons);
    EXPECT_FALSE(parser.next(event));
  }
  // The wheel is no button of the PC's mouse: nothing, and the key after it arrives.
  parser.feed("\x1b[<64;1;1Mq", 11);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1071});
}

}  // namespace

namespace {

// Whatever arrives, nothing is held back for ever and the next plain key still comes.
TEST(InputParser, RandomBytesNeverStickOrLoseTheNextKey) {
  std::uint32_t seed = 12345;
  auto next_byte = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>(seed >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    InputParser parser;
    std::string bytes;
    int length = 1 + round % 40;
    for (int i = 0; i < length; ++i) bytes += next_byte();
    // Split at a varying place, as reads split them.
    std::size_t cut = static_cast<std::size_t>(round) % bytes.size();
    parser.feed(bytes.data(), cut);
    parser.feed(bytes.data() + cut, bytes.size() - cut);
    parser.flush();
    EXPECT_FALSE(parser.has_partial());
    keys_of(parser);
    parser.feed("k", 1);
    EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x256B}) << round;
  }
}

}  // namespace
