// The terminal's bytes as BIOS keyboard words and mouse reports.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/input_parser.h"

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;

// Drains every pending event and keeps only the key words, discarding mouse events. next returns
// false once nothing is left.
std::vector<std::uint16_t> keys_of(InputParser& parser) {
  std::vector<std::uint16_t> words;
  InputEvent event;
  while (parser.next(event))
    if (event.kind == InputEvent::Kind::key) words.push_back(event.bios_word);
  return words;
}

// words is the exact sequence expected. An empty list means the bytes must give no key at all.
struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::uint16_t> words;
};

// Each word holds the scan code in its high byte and the character in its low byte: "a" is scan
// 0x1E with 0x61. Alt keys and the cursor block carry character 0. Each case runs both as one read
// and byte by byte, so every sequence must also survive being split anywhere.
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
    // The VT220 family's Shift-F3 to Shift-F10 (rxvt, the Linux console) and rxvt's endings.
    {"rxvt Shift-F3", "\x1b[25~", {0x5600}},
    {"rxvt Shift-F6", "\x1b[29~", {0x5900}},
    {"rxvt Shift-F10", "\x1b[34~", {0x5D00}},
    {"rxvt Shift-Home", "\x1b[7$", {0x4700}},
    {"rxvt Shift-End", "\x1b[8$", {0x4F00}},
    {"rxvt Shift-Del", "\x1b[3$", {0x5300}},
    {"rxvt Shift-F11", "\x1b[23$", {0x8700}},
    {"rxvt Shift-F12", "\x1b[24$", {0x8800}},
    {"rxvt Ctrl-F1", "\x1b[11^", {0x5E00}},
    {"xterm Shift-F3 is no position report", "\x1b[1;2R", {0x5600}},
    // The keypad: its centre without Num Lock, and application mode's digits and Enter.
    {"keypad 5 CSI E", "\x1b[E", {0x4C00}},
    {"keypad 5 SS3 E", "\x1bOE", {0x4C00}},
    {"keypad 5 Linux", "\x1b[G", {0x4C00}},
    {"keypad 0", "\x1bOp", {0x5230}},
    {"keypad 7", "\x1bOw", {0x4737}},
    {"keypad plus", "\x1bOk", {0x4E2B}},
    {"keypad slash", "\x1bOo", {0x352F}},
    {"keypad Enter", "\x1bOM", {0x1C0D}},
    {"Ctrl-backslash", "\x1c", {0x2B1C}},
    // The progressive keyboard protocol (flags 1) tells apart what bytes cannot.
    {"protocol Esc", "\x1b[27u", {0x011B}},
    {"protocol Alt-Esc", "\x1b[27;3u", {0x0100}},
    {"protocol Ctrl-I", "\x1b[105;5u", {0x1709}},
    {"protocol Ctrl-M", "\x1b[109;5u", {0x320D}},
    {"protocol Ctrl-[", "\x1b[91;5u", {0x1A1B}},
    {"protocol Alt-x", "\x1b[120;3u", {0x2D00}},
    {"protocol keypad Enter", "\x1b[57414u", {0x1C0D}},
    {"protocol keypad 0", "\x1b[57399u", {0x5230}},
    {"protocol keypad 9", "\x1b[57408u", {0x4939}},
    {"protocol keypad Left", "\x1b[57417u", {0x4B00}},
    {"protocol keypad centre", "\x1b[57427u", {0x4C00}},
    {"protocol alternate key", "\x1b[97:65;2u", {0x1E41}},
    {"protocol Shift alone", "\x1b[57441;2u", {}},
    // xterm's modifyOtherKeys.
    {"modifyOtherKeys Alt-Esc", "\x1b[27;3;27~", {0x0100}},
    {"modifyOtherKeys Ctrl-I", "\x1b[27;5;105~", {0x1709}},
    {"modifyOtherKeys Shift-Tab", "\x1b[27;2;9~", {0x0F00}},
    // st outside keypad-transmit mode.
    {"st Insert", "\x1b[4h", {0x5200}},
    {"st Shift-Insert", "\x1b[4l", {0x5200}},
    {"st Ctrl-End", "\x1b[J", {0x7500}},
    {"st Shift-Home", "\x1b[2J", {0x4700}},
    {"st Shift-End", "\x1b[K", {0x4F00}},
    {"st Shift-Delete", "\x1b[2K", {0x5300}},
    {"st Ctrl-Insert", "\x1b[L", {0x9200}},
    // Strings and replies are never keys, whenever they come.
    {"OSC title", "\x1b]0;title\x07X", {0x2D58}},
    {"OSC colour", "\x1b]11;rgb:0000/0000/0000\x1b\\X", {0x2D58}},
    {"DCS shape reply", "\x1bP1$r2 q\x1b\\X", {0x2D58}},
    {"APC", "\x1b_Gi=1;OK\x1b\\X", {0x2D58}},
    {"SOS", "\x1bXhello\x1b\\X", {0x2D58}},
    {"PM", "\x1b^pm\x1b\\X", {0x2D58}},
    {"string cancelled", "\x1b]0;ti\x18X", {0x2D58}},
    {"cursor position", "\x1b[12;40RX", {0x2D58}},
    {"device attributes", "\x1b[?62;22cX", {0x2D58}},
    {"secondary attributes", "\x1b[>41;380;0cX", {0x2D58}},
    {"protocol answer", "\x1b[?1uX", {0x2D58}},
    {"mode report", "\x1b[?1016;2$yX", {0x2D58}},
    {"report with a letter", "\x1b[<0;1a;5MX", {0x2D58}},
    {"report with a minus", "\x1b[<-1;5;5MX", {0x2D58}},
    {"minus in a position", "\x1b[1-2RX", {0x2D58}},
    // Esc just before a report or a string is the Esc key, not Alt with the report.
    {"Esc then mouse report", "\x1b\x1b[<0;10;5M", {0x011B}},
    {"Esc then a sequence of no key", "\x1b\x1b[99z", {0x011B}},
    {"Esc then an over-long sequence", "\x1b\x1b[" + std::string(64, '1') + "~", {0x011B}},
    {"Esc then OSC", "\x1b\x1b]0;t\x07", {0x011B}},
    {"Esc then X10 report", std::string("\x1b\x1b[M") + char(32) + char(40) + char(40), {0x011B}},
    {"cut UTF-8",
     "\xc3"
     "a",
     {0x1E61}},
};

class KeyTable : public testing::TestWithParam<KeyCase> {};

// flush after the read resolves anything still held, such as a trailing lone Esc. Without it the
// "Esc" case would produce nothing.
TEST_P(KeyTable, WholeRead) {
  const KeyCase& c = GetParam();
  InputParser parser;
  parser.feed(c.bytes.data(), c.bytes.size());
  parser.flush();
  EXPECT_EQ(keys_of(parser), c.words);
}

// Expecting the same words as the whole read means the parser must carry partial escape sequences
// and UTF-8 across separate feeds.
TEST_P(KeyTable, OneByteAtATime) {
  const KeyCase& c = GetParam();
  InputParser parser;
  for (char byte : c.bytes) parser.feed(&byte, 1);
  parser.flush();
  EXPECT_EQ(keys_of(parser), c.words);
}

// Test names are the case names with every non-alphanumeric character turned into an underscore,
// so "Ctrl-A" becomes Ctrl_A. The names must stay distinct after this mapping.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) {
                           std::string name;
                           for (char c : std::string(info.param.name))
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(InputParser, PartialSequenceWaitsForTheRest) {
  InputParser parser;
  // The six bytes are "x" and an unfinished CSI. "x" (0x2D78) is delivered at once while the CSI
  // waits for its final byte.
  parser.feed("x\x1b[1;5", 6);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x2D78});
  EXPECT_TRUE(parser.has_partial());
  parser.feed("A", 1);
  EXPECT_FALSE(parser.has_partial());
  // The final "A" completes ESC[1;5A, which is Ctrl-Up.
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x8D00});

  // A lone UTF-8 lead byte yields nothing until its continuation arrives, and then gives the
  // code-page byte 0x82.
  parser.feed("\xc3", 1);
  EXPECT_TRUE(keys_of(parser).empty());
  parser.feed("\xa9", 1);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x0082});
}

TEST(InputParser, LoneEscIsTheKeyOnlyAfterTheWait) {
  InputParser parser;
  parser.feed("\x1b", 1);
  // A lone Esc could begin a sequence, so it is held and no key is given.
  EXPECT_TRUE(keys_of(parser).empty());
  EXPECT_TRUE(parser.has_partial());
  parser.flush();
  // flush is what turns the held Esc into the key.
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x011B});
  parser.feed("a", 1);
  // The Esc was already used up, so "a" is a plain key and not Alt-a.
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
}

TEST(InputParser, EscBracketAloneIsAltBracket) {
  InputParser parser;
  parser.feed("\x1b[", 2);
  parser.flush();
  // After flush, an unfinished ESC[ is read as Alt with the bracket key: scan 0x1A, character 0.
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1A00});
}

// An over-long sequence goes whole, up to its final byte however many reads bring it: none
// of its digits are typed. The key after it arrives.
TEST(InputParser, OverlongSequenceIsSwallowedWhole) {
  InputParser parser;
  std::string junk = "\x1b[" + std::string(200, '1');
  parser.feed(junk.data(), junk.size());
  // The parameters keep coming over a further read, and the parser still waits for the final byte.
  parser.feed("2;3", 3);
  EXPECT_TRUE(parser.has_partial());
  parser.feed("~a", 2);
  // The final "~" ends the junk with no key, so only "a" comes out.
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
  EXPECT_FALSE(parser.has_partial());
  // One that never ends holds nothing back once the wait is over.
  parser.feed(junk.data(), junk.size());
  // flush discards the unended junk, so the next read starts clean.
  parser.flush();
  parser.feed("a", 1);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
}

// col and row count from zero. buttons is a bit mask, as the cases show: 1 is left, 2 is right and
// 4 is middle.
struct MouseCase {
  const char* name;
  std::string bytes;
  int col, row;
  std::uint8_t buttons;
};

// SGR reports are one-based (10;5 gives column 9, row 4). M presses and m releases. Code 32 adds
// motion, and 35 is motion with nothing held. Pressing right while left is held gives 3.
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
    // Each report must give exactly one mouse event and nothing more, as the second next checks.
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

// A cursor-shape answer that comes long after the question is no keys, and says the shape.
TEST(InputParser, LateCursorShapeReplyIsNoted) {
  InputParser parser;
  // The digit before " q" is the shape the terminal reports.
  const std::string reply = "\x1bP1$r4 q\x1b\\";
  for (char byte : reply) parser.feed(&byte, 1);
  EXPECT_TRUE(keys_of(parser).empty());
  EXPECT_FALSE(parser.has_partial());
  // take_cursor_shape_reply returns the noted shape once and then resets to -1.
  EXPECT_EQ(parser.take_cursor_shape_reply(), 4);
  EXPECT_EQ(parser.take_cursor_shape_reply(), -1);
  // A CSI ?1u answer gives no key but records that the terminal offers the keyboard protocol.
  parser.feed("\x1b[?1u", 5);
  EXPECT_TRUE(parser.keyboard_protocol_offered());
}

// Ctrl-C and Ctrl-Z under the keyboard protocols are their signals, not keys; Ctrl-\ and
// other Ctrl keys are keys.
TEST(InputParser, ProtocolCtrlCAndCtrlZAreSignals) {
  // signal is what take_signal must return right after the read. take_signal clears it, so a
  // second call gives 0.
  struct Case {
    std::string bytes;
    int signal;
    std::vector<std::uint16_t> words;
  };
  const std::vector<Case> cases = {
      {"\x1b[99;5u", SIGINT, {}},  {"\x1b[122;5u", SIGTSTP, {}}, {"\x1b[27;5;99~", SIGINT, {}},
      {"\x1b[92;5u", 0, {0x2B1C}}, {"\x1b[99;7u", 0, {0x2E00}},  // Ctrl-Alt-C: Alt-C
      {"\x1b[99;3u", 0, {0x2E00}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(1));
    InputParser parser;
    parser.feed(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(parser.take_signal(), c.signal);
    EXPECT_EQ(keys_of(parser), c.words);
    EXPECT_EQ(parser.take_signal(), 0);
  }
}

// A string longer than the parser keeps goes whole over many reads, and the key after it
// arrives.
TEST(InputParser, LongStringIsSwallowedWhole) {
  InputParser parser;
  // The OSC holds 7000 bytes in total, longer than the parser keeps, so it must be skipped without
  // being buffered.
  parser.feed("\x1b]52;c;", 8);
  const std::string chunk(700, 'Q');
  for (int i = 0; i < 10; ++i) parser.feed(chunk.data(), chunk.size());
  EXPECT_TRUE(keys_of(parser).empty());
  EXPECT_TRUE(parser.partial_is_mouse_report());
  parser.feed("\x1b", 1);
  // The string terminator is split across two reads: Esc alone, then the backslash followed by
  // "a".
  parser.feed("\\a", 2);
  EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x1E61});
  EXPECT_FALSE(parser.has_partial());
}

// Esc pressed just before the mouse moves: the key, then the report, in that order.
TEST(InputParser, EscBeforeMouseReportIsTheEscKey) {
  InputParser parser;
  const std::string bytes = "\x1b\x1b[<0;10;5M";
  // Both arrive in one read. The queue keeps the Esc key before the mouse report, and Esc is not
  // taken as an Alt prefix of the report.
  parser.feed(bytes.data(), bytes.size());
  InputEvent event;
  ASSERT_TRUE(parser.next(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::key);
  EXPECT_EQ(event.bios_word, 0x011B);
  ASSERT_TRUE(parser.next(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::mouse);
  EXPECT_EQ(event.mouse.col, 9);
  EXPECT_FALSE(parser.next(event));
}

// The choices made for one terminal where its bytes could mean two keys.
TEST(InputParser, TerminalFallbacks) {
  using qorn::pc::detail::TerminalKeys;
  struct Case {
    const char* name;
    TerminalKeys keys;
    std::string bytes;
    std::vector<std::uint16_t> words;
  };
  // Each TerminalKeys flag changes one ambiguous reading. CSI P defaults to F1, csi_p_is_delete
  // makes it Delete, and line_feed_is_enter makes LF Enter instead of Ctrl-Enter.
  TerminalKeys st;
  st.csi_p_is_delete = true;
  TerminalKeys tmux;
  tmux.line_feed_is_enter = true;
  TerminalKeys xterm;
  // esc_esc_is_alt_esc makes a doubled Esc give Alt-Esc (0x0100). Esc before a key sequence still
  // means Alt, and Esc before a report still stays the plain Esc key.
  xterm.esc_esc_is_alt_esc = true;
  const std::vector<Case> cases = {
      {"CSI P is F1", {}, "\x1b[P", {0x3B00}},
      {"st CSI P is Delete", st, "\x1b[P", {0x5300}},
      {"LF is Ctrl-Enter", {}, "\n", {0x1C0A}},
      {"tmux LF is Enter", tmux, "\n", {0x1C0D}},
      {"Esc Esc is two Esc keys", {}, "\x1b\x1b", {0x011B, 0x011B}},
      {"xterm Esc Esc is Alt-Esc", xterm, "\x1b\x1b", {0x0100}},
      {"xterm Alt-Up still", xterm, "\x1b\x1b[A", {0x9800}},
      {"xterm Esc before a report still", xterm, "\x1b\x1b[<0;1;1M", {0x011B}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputParser parser(c.keys);
    parser.feed(c.bytes.data(), c.bytes.size());
    parser.flush();
    EXPECT_EQ(keys_of(parser), c.words);
  }
}

// Whatever arrives, nothing is held back for ever and the next plain key still comes.
TEST(InputParser, RandomBytesNeverStickOrLoseTheNextKey) {
  // The fixed seed repeats the same bytes on each run, so a failing round can be reproduced. The
  // char cast keeps bits 16 to 23 of the state.
  std::uint32_t seed = 12345;
  auto next_byte = [&] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<char>(seed >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    InputParser parser;
    std::string bytes;
    // Lengths run from 1 to 40 bytes.
    int length = 1 + round % 40;
    for (int i = 0; i < length; ++i) bytes += next_byte();
    // Split at a varying place, as reads split them.
    std::size_t cut = static_cast<std::size_t>(round) % bytes.size();
    parser.feed(bytes.data(), cut);
    parser.feed(bytes.data() + cut, bytes.size() - cut);
    parser.flush();
    // After flush nothing may stay pending, whatever the bytes were.
    EXPECT_FALSE(parser.has_partial());
    // The keys the random bytes gave are discarded.
    keys_of(parser);
    parser.feed("k", 1);
    // "k" must come through as its own plain word (0x256B). This shows no state from the random
    // bytes leaked into it.
    EXPECT_EQ(keys_of(parser), std::vector<std::uint16_t>{0x256B}) << round;
  }
}

}  // namespace
