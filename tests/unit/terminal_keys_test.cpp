// Real terminals' keys: each terminfo entry's own sequences, fed to the parser built for that
// terminal, give the PC's words.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pc/backend/input_parser.h"
#include "pc/backend/terminal_caps.h"

// The terminfo library's own reading of an entry, independent of the parser's table. Its
// header defines a macro for every capability, so it comes last.
#include <term.h>

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;
using qorn::pc::detail::TerminalCaps;
using qorn::pc::detail::TerminalInput;

struct Expected {
  const char* capability;
  std::uint16_t word;
  std::uint16_t alt;  // with an Esc before it; 0: not looked at
};

// The keys every entry names the same way.
const std::vector<Expected> kCommon = {
    {"kcuu1", 0x4800, 0x9800}, {"kcud1", 0x5000, 0xA000}, {"kcub1", 0x4B00, 0x9B00},
    {"kcuf1", 0x4D00, 0x9D00}, {"khome", 0x4700, 0x9700}, {"kend", 0x4F00, 0x9F00},
    {"kich1", 0x5200, 0xA200}, {"kdch1", 0x5300, 0xA300}, {"kpp", 0x4900, 0x9900},
    {"knp", 0x5100, 0xA100},   {"kf1", 0x3B00, 0x6800},   {"kf2", 0x3C00, 0x6900},
    {"kf3", 0x3D00, 0x6A00},   {"kf4", 0x3E00, 0x6B00},   {"kf5", 0x3F00, 0x6C00},
    {"kf6", 0x4000, 0x6D00},   {"kf7", 0x4100, 0x6E00},   {"kf8", 0x4200, 0x6F00},
    {"kf9", 0x4300, 0x7000},   {"kf10", 0x4400, 0x7100},  {"kf11", 0x8500, 0x8B00},
    {"kf12", 0x8600, 0x8C00},  {"kDC", 0x5300, 0},        {"kIC", 0x5200, 0},
    {"kHOM", 0x4700, 0},       {"kEND", 0x4F00, 0},       {"kLFT", 0x4B00, 0},
    {"kRIT", 0x4D00, 0},       {"kUP5", 0x8D00, 0},       {"kDN5", 0x9100, 0},
    {"kLFT5", 0x7300, 0},      {"kRIT5", 0x7400, 0},      {"kHOM5", 0x7700, 0},
    {"kEND5", 0x7500, 0},      {"kPRV5", 0x8400, 0},      {"kNXT5", 0x7600, 0},
    {"kDC5", 0x9300, 0},       {"kIC5", 0x9200, 0},       {"kUP3", 0x9800, 0},
    {"kLFT3", 0x9B00, 0},      {"kcbt", 0x0F00, 0},       {"kent", 0x1C0D, 0},
    {"ka1", 0x4700, 0},        {"kc3", 0x5100, 0},        {"kb2", 0x4C00, 0},
};

// Function keys with modifiers: in twelves (xterm's family) or the VT220's way.
const std::vector<Expected> kTwelves = {
    {"kf13", 0x5400, 0}, {"kf15", 0x5600, 0}, {"kf24", 0x8800, 0}, {"kf25", 0x5E00, 0},
    {"kf36", 0x8A00, 0}, {"kf37", 0x5E00, 0}, {"kf49", 0x6800, 0}, {"kf58", 0x7100, 0},
    {"kf60", 0x8C00, 0}, {"kf61", 0x6800, 0},
};
const std::vector<Expected> kVt220 = {
    {"kf13", 0x5600, 0}, {"kf14", 0x5700, 0}, {"kf15", 0x5800, 0},
    {"kf18", 0x5B00, 0}, {"kf20", 0x5D00, 0},
};

std::vector<std::uint16_t> words_of(InputParser& parser, const std::string& bytes) {
  parser.feed(bytes.data(), bytes.size());
  parser.flush();
  std::vector<std::uint16_t> words;
  InputEvent event;
  while (parser.next(event))
    if (event.kind == InputEvent::Kind::key) words.push_back(event.bios_word);
  return words;
}

// The entry's string for `capability`; empty when it has none.
std::string capability_of(const char* term, const char* capability) {
  int status = 0;
  if (setupterm(term, -1, &status) != 0) return "";
  char name[16] = {};
  std::snprintf(name, sizeof name, "%s", capability);
  const char* text = tigetstr(name);
  std::string found = text && text != reinterpret_cast<const char*>(-1) ? text : "";
  del_curterm(cur_term);
  return found;
}

class TerminfoEntry : public testing::TestWithParam<const char*> {};

TEST_P(TerminfoEntry, EveryKeyItSendsGivesThePCsWord) {
  const char* term = GetParam();
  TerminalCaps caps;
  TerminalInput input;
  std::string error;
  if (!qorn::pc::detail::read_terminal_caps(term, -1, caps, input, error))
    GTEST_SKIP() << term << " is not installed here (ncurses-term has it): " << error;
  std::vector<Expected> expected = kCommon;
  const bool twelves = !capability_of(term, "kf25").empty();
  const auto& more = twelves ? kTwelves : kVt220;
  expected.insert(expected.end(), more.begin(), more.end());
  int fed = 0;
  for (const Expected& key : expected) {
    const std::string bytes = capability_of(term, key.capability);
    if (bytes.size() < 2 || bytes[0] != '\x1b') continue;
    // A sequence the entry gives two keys (st's ka1 is its khome) belongs to the first.
    SCOPED_TRACE(std::string(term) + " " + key.capability);
    InputParser parser(input.keys);
    const std::vector<std::uint16_t> words = words_of(parser, bytes);
    if (std::string(key.capability).rfind("ka", 0) == 0 ||
        std::string(key.capability).rfind("kc3", 0) == 0) {
      EXPECT_EQ(words.size(), 1u);
    } else {
      EXPECT_EQ(words, std::vector<std::uint16_t>{key.word});
    }
    if (key.alt) {
      EXPECT_EQ(words_of(parser, "\x1b" + bytes), std::vector<std::uint16_t>{key.alt});
    }
    ++fed;
  }
  EXPECT_GT(fed, 20);
}

INSTANTIATE_TEST_SUITE_P(Terminals, TerminfoEntry,
                         testing::Values("xterm", "xterm-256color", "rxvt-unicode", "st", "linux",
                                         "screen", "tmux", "kitty", "alacritty"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name;
                           for (const char* c = info.param; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// Keypad transmit is switched on and off where the entry has it; xterm alone gets its own
// modes.
TEST(TerminfoEntry, KeypadTransmitAndFamilies) {
  struct Case {
    const char* term;
    bool keypad;
    bool xterm;
  };
  for (const Case& c : {Case{"xterm", true, true}, Case{"screen", true, false},
                        Case{"linux", false, false}, Case{"rxvt-unicode", true, false}}) {
    SCOPED_TRACE(c.term);
    TerminalCaps caps;
    TerminalInput input;
    std::string error;
    ASSERT_TRUE(qorn::pc::detail::read_terminal_caps(c.term, -1, caps, input, error)) << error;
    EXPECT_EQ(!input.keypad_on.empty(), c.keypad);
    EXPECT_EQ(input.keypad_on.empty(), input.keypad_off.empty());
    EXPECT_EQ(input.xterm, c.xterm);
  }
}

}  // namespace
