// The keyboard buffer's bound: 15 keys, more waiting in order; a held key's repeats dropped
// while the program is behind, a paste into a program that keeps up taken whole.
#include <gtest/gtest.h>
#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/mouse.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstring>
#include <string>

namespace {

using namespace qorn::pc;

constexpr std::uint16_t kRight = 0x4D00, kEsc = 0x011B, kEnter = 0x1C0D;

class KeyboardBuffer : public ::testing::Test {
 protected:
  void SetUp() override { headless::install(); }

  static REGS keyboard(std::uint16_t ax, std::uint16_t cx = 0) {
    REGS regs{};
    regs.x.ax = ax;
    regs.x.cx = cx;
    int86(0x16, &regs, &regs);
    return regs;
  }
};

// Text with runs of one character (the repeats a held key would make) at every distance.
std::string paste_text(std::size_t size) {
  std::string text;
  for (std::size_t i = 0; text.size() < size; ++i)
    text.append(i % 7 + 1, static_cast<char>('a' + i % 26));
  text.resize(size);
  return text;
}

TEST_F(KeyboardBuffer, AProgramThatKeepsUpLosesNothingOfALongPaste) {
  const std::string text = paste_text(64 * 1024);
  headless::push_text(text.c_str());
  std::string read;
  while (read.size() < text.size()) read += static_cast<char>(bioskey(0) & 0xFF);
  EXPECT_EQ(read, text);
  EXPECT_EQ(bioskey(1), 0);
}

TEST_F(KeyboardBuffer, APasteIntoAFieldArrivesWhole) {
  const std::string text = paste_text(70);
  char field[80] = {};
  headless::push_text(text.c_str());
  headless::push_key(kEnter);
  qorn::_insertmode = 0;
  qorn::getget(1, 1, field, 70, nullptr, 0, nullptr, 0);
  EXPECT_EQ(std::string(field), text);
}

TEST_F(KeyboardBuffer, HoldsFifteenKeysAndStoresNoMoreThroughService05h) {
  for (int i = 0; i < 15; ++i) EXPECT_EQ(keyboard(0x0500, 0x1E61 + i).h.al, 0) << i;
  EXPECT_EQ(keyboard(0x0500, 0x3062).h.al, 1);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(bioskey(0), 0x1E61 + i);
  EXPECT_EQ(bioskey(1), 0);
}

// gweldo's loop: the mouse polled, then one key taken a turn, while the keys came in far
// faster: 150 repeats of a held Right, then Esc.
TEST_F(KeyboardBuffer, AHeldKeyNeverBuriesTheKeysTypedAfterIt) {
  headless::set_mouse_present(true);
  ASSERT_NE(qorn::ismouse(), 0);
  for (int i = 0; i < 150; ++i) headless::push_key(kRight);
  headless::push_key(kEsc);
  int turns = 0, rights = 0;
  for (;;) {
    ++turns;
    qorn::MButtonStatus();
    const int key = bioskey(0);
    if (key == kEsc) break;
    ASSERT_EQ(key, kRight);
    ++rights;
    ASSERT_LT(turns, 200);
  }
  // The buffer full of Right when Esc came: it waited for one free place, then its turn.
  EXPECT_LE(turns, 17);
  EXPECT_GE(rights, 15);
}

TEST_F(KeyboardBuffer, KeysOtherThanARepeatWaitInOrderWhileTheProgramIsBehind) {
  headless::set_mouse_present(true);
  ASSERT_NE(qorn::ismouse(), 0);
  const std::string text = paste_text(40);
  headless::push_text(text.c_str());
  std::string read;
  for (;;) {
    qorn::MButtonStatus();  // a turn of the pump with keys still in the buffer
    qorn::MButtonStatus();
    if (!bioskey(1)) break;
    read += static_cast<char>(bioskey(0) & 0xFF);
  }
  EXPECT_LT(read.size(), text.size());
  // Within each run the repeats that found the buffer full are gone, but every run is there,
  // in order.
  std::string runs, got_runs;
  for (char c : text)
    if (runs.empty() || runs.back() != c) runs += c;
  for (char c : read)
    if (got_runs.empty() || got_runs.back() != c) got_runs += c;
  EXPECT_EQ(got_runs, runs);
}

TEST_F(KeyboardBuffer, CtrlBreakThrowsAwayTheKeysWaitingForRoom) {
  for (int i = 0; i < 30; ++i) headless::push_key(0x1E61);
  headless::push_key(0x0000);
  headless::push_key(0x3062);
  // One turn of the pump takes them all: 15 in the buffer, the rest waiting until Ctrl-Break.
  EXPECT_EQ(bioskey(0), 0);
  EXPECT_EQ(bioskey(0), 0x3062);
  EXPECT_EQ(bioskey(1), 0);
}

}  // namespace
