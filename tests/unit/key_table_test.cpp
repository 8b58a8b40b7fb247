// The key table against what the PC keyboard BIOS gave, and the ways into it agreeing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/base/key_table.h"
#include "qorn/keys.h"

namespace {

using qorn::pc::detail::is_letter_key;
using qorn::pc::detail::named_key_word;
using qorn::pc::detail::terminal_byte_word;

struct Named {
  const char* name;
  std::uint16_t word;
};

// The PC's words as its keyboard BIOS gave them (service 00h and 10h).
TEST(PcKeyTable, NamedKeysGiveThePCsWords) {
  // value_or(0) turns a rejected name into 0, so a 0 word here means the name is unknown:
  // "Alt-minus", "Ctrl-1", "Bogus" and a bare "Alt-". The minus key is spelled "Alt--", and "BS"
  // gives the same word as "Backspace".
  const std::vector<Named> cases = {
      {"Enter", 0x1C0D},
      {"Ctrl-Enter", 0x1C0A},
      {"Esc", 0x011B},
      {"Backspace", 0x0E08},
      {"Ctrl-Backspace", 0x0E7F},
      {"Tab", 0x0F09},
      {"Shift-Tab", 0x0F00},
      {"Space", 0x3920},
      {"Alt-Q", 0x1000},
      {"Alt-R", 0x1300},
      {"Alt-Y", 0x1500},
      {"Alt-U", 0x1600},
      {"Alt-minus", 0},
      {"Alt--", 0x8200},
      {"Alt-=", 0x8300},
      {"Ctrl-A", 0x1E01},
      {"Ctrl-Z", 0x2C1A},
      {"Shift-a", 0x1E41},
      {"a", 0x1E61},
      {"Ctrl-1", 0},
      {"Alt-Enter", 0x1C00},
      {"Alt-Tab", 0xA500},
      {"Ctrl-Tab", 0x9400},
      {"Alt-Esc", 0x0100},
      {"Alt-Backspace", 0x0E00},
      {"BS", 0x0E08},
      {"Bogus", 0},
      {"Alt-", 0},
  };
  for (const Named& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(named_key_word(c.name).value_or(0), c.word);
  }
}

TEST(PcKeyTable, LettersAndDigitsByTheirScanCodes) {
  const std::string letters =
      "Q10 W11 E12 R13 T14 Y15 U16 I17 O18 P19 A1E S1F D20 F21 G22 "
      "H23 J24 K25 L26 Z2C X2D C2E V2F B30 N31 M32";
  // Each entry is four characters: the capital letter, two hex digits of its scan code, and a
  // space. For "Q10" the scan code is 0x10, so 'q' gives 0x1071, Shift-q 0x1051, Ctrl-Q 0x1011
  // (0x51-0x41+1) and Alt-Q 0x1000.
  for (std::size_t i = 0; i < letters.size(); i += 4) {
    const char upper = letters[i];
    const char lower = static_cast<char>(upper + ('a' - 'A'));
    const auto scan = static_cast<std::uint16_t>(std::stoi(letters.substr(i + 1, 2), nullptr, 16));
    SCOPED_TRACE(std::string(1, upper));
    EXPECT_EQ(named_key_word(std::string(1, lower)), scan << 8 | lower);
    EXPECT_EQ(named_key_word(std::string("Shift-") + lower), scan << 8 | upper);
    EXPECT_EQ(named_key_word(std::string("Ctrl-") + upper), scan << 8 | (upper - 'A' + 1));
    EXPECT_EQ(named_key_word(std::string("Alt-") + upper), scan << 8);
    EXPECT_TRUE(is_letter_key(static_cast<std::uint16_t>(scan << 8 | lower)));
  }
  const std::string digits = "1234567890";
  for (int i = 0; i < 10; ++i) {
    const std::string digit(1, digits[i]);
    SCOPED_TRACE(digit);
    // Digits 1..9 and then 0 sit on scan codes 0x02..0x0B in keyboard order. Their Alt forms use
    // 0x78..0x81, so Alt-0 is 0x8100 with a zero low byte.
    EXPECT_EQ(named_key_word(digit), (0x02 + i) << 8 | digits[i]);
    EXPECT_EQ(named_key_word("Alt-" + digit), (0x78 + i) << 8);
  }
  // 0x0231 is the digit '1' on scan code 2, not a letter. A letter's low byte with scan code 0
  // does not count as a letter key either.
  EXPECT_FALSE(is_letter_key(0x0231));
  EXPECT_FALSE(is_letter_key(0x0061));  // typed on the numeric pad
}

TEST(PcKeyTable, FunctionAndCursorKeysByTheirScanCodes) {
  struct Row {
    std::string name;
    int plain, shift, ctrl, alt;  // scan codes; -1: the plain key's word
  };
  std::vector<Row> rows;
  // F1..F10 run as follows: plain 0x3B..0x44, shifted 0x54..0x5D, Ctrl 0x5E..0x67 and Alt
  // 0x68..0x71. F11 and F12 lie outside those runs and are listed by hand.
  for (int n = 1; n <= 10; ++n)
    rows.push_back({"F" + std::to_string(n), 0x3A + n, 0x53 + n, 0x5D + n, 0x67 + n});
  rows.push_back({"F11", 0x85, 0x87, 0x89, 0x8B});
  rows.push_back({"F12", 0x86, 0x88, 0x8A, 0x8C});
  const std::vector<Row> pad = {
      {"Home", 0x47, -1, 0x77, 0x97},  {"Up", 0x48, -1, 0x8D, 0x98},
      {"PgUp", 0x49, -1, 0x84, 0x99},  {"Left", 0x4B, -1, 0x73, 0x9B},
      {"Right", 0x4D, -1, 0x74, 0x9D}, {"End", 0x4F, -1, 0x75, 0x9F},
      {"Down", 0x50, -1, 0x91, 0xA0},  {"PgDn", 0x51, -1, 0x76, 0xA1},
      {"Ins", 0x52, -1, 0x92, 0xA2},   {"Del", 0x53, -1, 0x93, 0xA3},
  };
  rows.insert(rows.end(), pad.begin(), pad.end());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(named_key_word(row.name), row.plain << 8);
    // For the cursor-pad keys, Shift gives the plain key's word; the -1 entries stand for that
    // case.
    EXPECT_EQ(named_key_word("Shift-" + row.name), (row.shift < 0 ? row.plain : row.shift) << 8);
    EXPECT_EQ(named_key_word("Ctrl-" + row.name), row.ctrl << 8);
    // The prefix is written in lower case here, so "alt-" is accepted as well as "Alt-".
    EXPECT_EQ(named_key_word("alt-" + row.name), row.alt << 8);
  }
}

// A terminal's bytes and the scripts' names are one key: what a person types is what a
// script types.
TEST(PcKeyTable, TerminalBytesAreTheNamedKeys) {
  struct Byte {
    std::uint8_t byte;
    bool alt;
    const char* name;
  };
  // Bytes 0x7F and 0x08 both mean Backspace, 0x00 is Ctrl-2 and 0x1C is Ctrl-\\. With alt set, the
  // control byte 0x11 (Ctrl-Q) resolves to Alt-Q, the same word as the letter 'q'.
  const std::vector<Byte> cases = {
      {'\r', false, "Enter"},     {'\n', false, "Ctrl-Enter"},   {'\t', false, "Tab"},
      {0x7F, false, "Backspace"}, {0x08, false, "Backspace"},    {0x1B, false, "Esc"},
      {' ', false, "Space"},      {0x01, false, "Ctrl-A"},       {0x00, false, "Ctrl-2"},
      {0x1C, false, "Ctrl-\\"},   {'q', true, "Alt-Q"},          {'\r', true, "Alt-Enter"},
      {'\t', true, "Alt-Tab"},    {0x7F, true, "Alt-Backspace"}, {0x1B, true, "Alt-Esc"},
      {0x11, true, "Alt-Q"},      {'1', true, "Alt-1"},          {'Z', false, "Shift-Z"},
  };
  for (const Byte& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(terminal_byte_word(c.byte, c.alt), named_key_word(c.name).value_or(0));
  }
  // Every 7-bit byte maps to some key; a byte of 0x80 or more, and Alt with 0x1C, map to none.
  for (int byte = 0; byte < 0x80; ++byte) EXPECT_NE(terminal_byte_word(byte), 0) << byte;
  EXPECT_EQ(terminal_byte_word(0x80), 0);
  EXPECT_EQ(terminal_byte_word(0x1C, true), 0);
}

// The public key names and the table the terminal and the scripts use are one set of words.
TEST(PcKeyTable, PublicKeyNamesAgreeWithTheTable) {
  namespace keys = qorn::keys;
  struct Name {
    const char* name;
    std::uint16_t word;
    keys::Code code;
  };
  // Each case ties together the table's word for a name, the public bios constant and keys::code
  // of that word. In these cases a nonzero low byte is the code itself, while a zero low byte
  // gives 256 plus the scan code: Shift-Tab 0x0F00 becomes 271.
  const std::vector<Name> cases = {
      {"Enter", keys::bios::Enter, 13},
      {"Esc", keys::bios::Esc, 27},
      {"Tab", keys::bios::Tab, 9},
      {"Shift-Tab", keys::bios::ShiftTab, 256 + 0x0F},
      {"Backspace", keys::bios::Backspace, 8},
      {"Ctrl-Enter", keys::bios::CtrlEnter, 10},
      {"Alt-Esc", keys::bios::AltEsc, 256 + 1},
      {"Ctrl-\\", keys::bios::CtrlBackslash, 0x1C},
      {"Home", keys::bios::Home, keys::Home},
      {"Up", keys::bios::Up, keys::Up},
      {"PgUp", keys::bios::PgUp, keys::PgUp},
      {"Left", keys::bios::Left, keys::Left},
      {"Right", keys::bios::Right, keys::Right},
      {"End", keys::bios::End, keys::End},
      {"Down", keys::bios::Down, keys::Down},
      {"PgDn", keys::bios::PgDn, keys::PgDn},
      {"Ins", keys::bios::Ins, keys::Ins},
      {"Del", keys::bios::Del, keys::Del},
      {"Ctrl-Left", keys::bios::CtrlLeft, keys::CtrlLeft},
      {"Ctrl-Right", keys::bios::CtrlRight, keys::CtrlRight},
      {"Alt-Del", keys::bios::AltDel, keys::AltDel},
      {"Alt-Y", keys::bios::word(0x15, 0), keys::alt('y')},
      {"Alt-U", keys::bios::word(0x16, 0), keys::alt('U')},
      {"Alt-0", keys::bios::word(0x81, 0), keys::alt('0')},
      {"Ctrl-Y", keys::bios::word(0x15, 25), keys::ctrl('y')},
  };
  for (const Name& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(named_key_word(c.name).value_or(0), c.word);
    EXPECT_EQ(keys::code(c.word), c.code);
  }
  // Up is 256 + 0x48 = 328, following the zero-low-byte rule.
  EXPECT_EQ(keys::Up, 328);
  EXPECT_EQ(keys::Esc, 27);
  EXPECT_EQ(keys::Enter, 13);
  for (int n = 1; n <= 12; ++n) {
    const std::string f = "F" + std::to_string(n);
    SCOPED_TRACE(f);
    EXPECT_EQ(named_key_word(f).value_or(0), keys::bios::function(n));
    EXPECT_EQ(named_key_word("Shift-" + f).value_or(0), keys::bios::function(n, true));
    EXPECT_EQ(named_key_word("Ctrl-" + f).value_or(0), keys::bios::function(n, false, true));
    EXPECT_EQ(named_key_word("Alt-" + f).value_or(0), keys::bios::function(n, false, false, true));
  }
  EXPECT_EQ(keys::F1, 256 + 0x3B);
  EXPECT_EQ(keys::F12, 256 + 0x86);
  // These have no code: there is no F13, and keys::alt('-') gives None even though the name
  // "Alt--" has a table word.
  EXPECT_EQ(keys::function(13), keys::None);
  EXPECT_EQ(keys::alt('-'), keys::None);
  EXPECT_EQ(keys::ctrl('1'), keys::None);
}

}  // namespace
