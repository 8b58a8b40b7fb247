// The enhanced keyboard's own keys from a terminal's real sequences, through interrupt 16h: the
// grey editing and cursor keys and keypad Enter as service 10h gave them, the same keys as
// service 00h (bioskey) gave them, and the keypad's keys unchanged.
#include <gtest/gtest.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "pc/backend/input_parser.h"
#include "pc/base/key_table.h"
#include "pc/base/terminal_keys.h"
#include "pc/bios/keyboard.h"

namespace {

using namespace qorn::pc;
using detail::InputParser;
using detail::TerminalKeys;

using Words = std::vector<std::uint16_t>;

class EnhancedKeys : public ::testing::Test {
 protected:
  void SetUp() override { headless::install(); }

  // The keys `bytes` make, read with service 10h (`enhanced`) or 00h until none is left.
  static Words read(const TerminalKeys& keys, const std::string& bytes, bool enhanced) {
    InputParser parser(keys);
    parser.feed(bytes.data(), bytes.size());
    parser.flush();
    InputEvent event;
    while (parser.next(event)) detail::keyboard_device().take(event);
    const std::uint8_t peek = enhanced ? 0x11 : 0x01;
    const std::uint8_t take = enhanced ? 0x10 : 0x00;
    Words words;
    for (;;) {
      REGS regs{};
      regs.h.ah = peek;
      int86(0x16, &regs, &regs);
      if (regs.x.flags & flag_zero) break;
      regs = REGS{};
      regs.h.ah = take;
      int86(0x16, &regs, &regs);
      words.push_back(regs.x.ax);
    }
    return words;
  }
};

struct Case {
  const char* name;
  std::string bytes;
  Words service_10h;
  Words service_00h;  // empty: the original services drop the key
};

TEST_F(EnhancedKeys, GreyKeysAndKeypadEnterAsThePCGaveThem) {
  const std::vector<Case> cases = {
      // The grey block: E0h on service 10h, 00h on service 00h.
      {"Up", "\x1b[A", {0x48E0}, {0x4800}},
      {"Up (cursor-key mode)", "\x1bOA", {0x48E0}, {0x4800}},
      {"Shift-Up", "\x1b[1;2A", {0x48E0}, {0x4800}},
      {"Ctrl-Up", "\x1b[1;5A", {0x8DE0}, {}},
      {"Ctrl-Left", "\x1b[1;5D", {0x73E0}, {0x7300}},
      {"Home", "\x1b[H", {0x47E0}, {0x4700}},
      {"End (cursor-key mode)", "\x1bOF", {0x4FE0}, {0x4F00}},
      {"Home (VT220)", "\x1b[1~", {0x47E0}, {0x4700}},
      {"Ins", "\x1b[2~", {0x52E0}, {0x5200}},
      {"Del", "\x1b[3~", {0x53E0}, {0x5300}},
      {"Ctrl-Del", "\x1b[3;5~", {0x93E0}, {}},
      {"PgUp", "\x1b[5~", {0x49E0}, {0x4900}},
      {"Ctrl-PgUp", "\x1b[5;5~", {0x84E0}, {0x8400}},
      {"rxvt Ctrl-Up", "\x1bOa", {0x8DE0}, {}},
      {"rxvt Shift-Del", "\x1b[3$", {0x53E0}, {0x5300}},
      {"rxvt Ctrl-PgDn", "\x1b[6^", {0x76E0}, {0x7600}},
      // With Alt the PC gave 00h for the grey keys too.
      {"Alt-Up", "\x1b[1;3A", {0x9800}, {}},
      {"Esc-prefixed Alt-Up", "\x1b\x1b[A", {0x9800}, {}},
      // Keypad Enter where the terminal sends it apart from Enter.
      {"keypad Enter", "\x1bOM", {0xE00D}, {0x1C0D}},
      {"Ctrl-keypad Enter", "\x1bO5M", {0xE00A}, {0x1C0A}},
      {"protocol keypad Enter", "\x1b[57414u", {0xE00D}, {0x1C0D}},
      {"protocol Ctrl-keypad Enter", "\x1b[57414;5u", {0xE00A}, {0x1C0A}},
      {"Enter", "\r", {0x1C0D}, {0x1C0D}},
      {"protocol Enter", "\x1b[13u", {0x1C0D}, {0x1C0D}},
      {"Ctrl-Enter", "\n", {0x1C0A}, {0x1C0A}},
      // The keypad's own keys keep 00h.
      {"protocol keypad Up", "\x1b[57419u", {0x4800}, {0x4800}},
      {"protocol Ctrl-keypad Up", "\x1b[57419;5u", {0x8D00}, {}},
      {"protocol keypad Del", "\x1b[57426u", {0x5300}, {0x5300}},
      {"keypad centre", "\x1b[E", {0x4C00}, {0x4C00}},
      {"keypad 8", "\x1bOx", {0x4838}, {0x4838}},
      // Other keys as they were.
      {"F1", "\x1bOP", {0x3B00}, {0x3B00}},
      {"F11", "\x1b[23~", {0x8500}, {}},
      {"Up then a", "\x1b[Aa", {0x48E0, 0x1E61}, {0x4800, 0x1E61}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read({}, c.bytes, true), c.service_10h);
    EXPECT_EQ(read({}, c.bytes, false), c.service_00h);
  }
}

// The terminal's own sequences (terminfo) for the editing block are the grey keys', its keypad
// Enter keypad Enter's, and its keypad's without Num Lock the keypad's.
TEST_F(EnhancedKeys, TerminfoSequencesTellTheGreyKeysFromTheKeypad) {
  const std::map<std::string, std::string> entry = {
      {"kcuu1", "\x1bOA"}, {"kdch1", "\x1b[3~"}, {"kUP5", "\x1b[1;5A"},
      {"kent", "\x1bOM"},  {"ka1", "\x1bOw"},    {"kc3", "\x1bOs"},
  };
  const TerminalKeys keys = detail::terminal_keys("xterm", [&](const char* name) -> const char* {
    auto it = entry.find(name);
    return it == entry.end() ? nullptr : it->second.c_str();
  });
  const std::vector<Case> cases = {
      {"kcuu1", "\x1bOA", {0x48E0}, {0x4800}},  {"Alt with kcuu1", "\x1b\x1bOA", {0x9800}, {}},
      {"kdch1", "\x1b[3~", {0x53E0}, {0x5300}}, {"kUP5", "\x1b[1;5A", {0x8DE0}, {}},
      {"kent", "\x1bOM", {0xE00D}, {0x1C0D}},   {"ka1", "\x1bOw", {0x4700}, {0x4700}},
      {"kc3", "\x1bOs", {0x5100}, {0x5100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(keys, c.bytes, true), c.service_10h);
    EXPECT_EQ(read(keys, c.bytes, false), c.service_00h);
  }
}

// A word stored with service 05h in the enhanced form reads back in the original one.
TEST_F(EnhancedKeys, StoredEnhancedWordsReadAsTheOriginalKeys) {
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> cases = {
      {0x48E0, 0x4800}, {0xE00D, 0x1C0D}, {0xE00A, 0x1C0A}, {0xE02F, 0x352F}, {0x00E0, 0x00E0}};
  for (const auto& [stored, original] : cases) {
    SCOPED_TRACE(stored);
    REGS regs{};
    regs.h.ah = 0x05;
    regs.x.cx = stored;
    int86(0x16, &regs, &regs);
    regs = REGS{};
    int86(0x16, &regs, &regs);
    EXPECT_EQ(regs.x.ax, original);
  }
}

TEST(GreyKeyWord, OnlyTheGreyBlockWithoutAlt) {
  const std::vector<std::pair<std::uint16_t, std::uint16_t>> cases = {
      {0x4800, 0x48E0}, {0x8D00, 0x8DE0}, {0x8400, 0x84E0}, {0x9300, 0x93E0}, {0x9800, 0x9800},
      {0x4C00, 0x4C00}, {0x3B00, 0x3B00}, {0x4838, 0x4838}, {0x1C0D, 0x1C0D}, {0x0000, 0x0000},
  };
  for (const auto& [word, grey] : cases) EXPECT_EQ(detail::grey_key_word(word), grey) << word;
  EXPECT_EQ(detail::enhanced_key_word(0x1C0D), 0xE00D);
  EXPECT_EQ(detail::enhanced_key_word(0x1C00), 0x1C00);
}

}  // namespace
