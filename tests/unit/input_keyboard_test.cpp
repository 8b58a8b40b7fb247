/*
 * Tests for the keyboard-state routines run against the headless PC backend. They cover the lock
 * setters, caps-lock case inversion, the keyclick and cursor interrupts, the choice and flipping
 * of cursor shapes, the bell, and the field-character predicates. Shift flags are read and written
 * directly in the BIOS data area, so each expectation compares the whole flag byte and shows that
 * a setter changes only its own bit.
 */
#include <gtest/gtest.h>
#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/headless.h>

#include <string>
#include <vector>

#include "pc/machine/call_log.h"

namespace {

using namespace qorn;
namespace headless = qorn::pc::headless;

class KeyboardState : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::install();
    // The two cursor-shape globals are zeroed by hand because InitkeyvarsChoosesShapesByVideoMode
    // expects them to read 0 until initkeyvars runs.
    _cursorinsert = 0;
    _cursoroverwrite = 0;
  }
  static std::uint8_t flags() { return pc::peekb(pc::bios_segment, pc::bda_shift_flags); }
  static void set_flags(std::uint8_t v) { pc::pokeb(pc::bios_segment, pc::bda_shift_flags, v); }
};

TEST_F(KeyboardState, LockSettersChangeOnlyTheirBit) {
  struct Case {
    void (*set)(int);
    std::uint8_t bit;
  };
  for (Case c :
       {Case{InsLock, 0x80}, Case{CapsLock, 0x40}, Case{NumLock, 0x20}, Case{ScrollLock, 0x10}}) {
    // 0x5A and 0xA5 are bitwise complements, so each lock bit is tried both already set and
    // already clear, as well as with all bits 0 and all bits 1.
    for (std::uint8_t before : {0x00, 0xFF, 0x5A, 0xA5}) {
      set_flags(before);
      c.set(1);
      EXPECT_EQ(flags(), before | c.bit);
      c.set(0);
      EXPECT_EQ(flags(), before & ~c.bit);
      c.set(0x100);  // only the low byte counts: this is 0
      EXPECT_EQ(flags(), before & ~c.bit);
      // 0x180 has low byte 0x80, which is nonzero, so the bit is set again.
      c.set(0x180);
      EXPECT_EQ(flags(), before | c.bit);
    }
  }
}

TEST_F(KeyboardState, CapsLockInvertsTheCaseOfLettersTypedAfterIt) {
  CapsLock(1);
  headless::push_text("aB1");
  EXPECT_EQ(inkey(1), 'A');
  EXPECT_EQ(inkey(1), 'b');
  EXPECT_EQ(inkey(1), '1');
  CapsLock(0);
  headless::push_text("a");
  EXPECT_EQ(inkey(1), 'a');
}

TEST_F(KeyboardState, KeyclickAndSetcursorIssueTheirInterrupts) {
  headless::set_call_log(true);
  keyclick(1);
  // 0x100 reaches AL as 0, so the second call carries AX=0400h: only the low byte counts, as with
  // the lock setters.
  keyclick(0x100);
  setcursor(0x0407);
  EXPECT_EQ(headless::call_log(),
            (std::vector<std::string>{"int86(16h,AX=0401h,BX=0000h,CX=0000h,DX=0000h)",
                                      "int86(16h,AX=0400h,BX=0000h,CX=0000h,DX=0000h)",
                                      "int86(10h,AX=0100h,BX=0000h,CX=0407h,DX=0000h)"}));
  EXPECT_EQ(headless::cursor().shape, 0x0407);
}

TEST_F(KeyboardState, InitkeyvarsChoosesShapesByVideoMode) {
  EXPECT_EQ(_cursorinsert, 0);  // until it is called
  pc::pokeb(pc::bios_segment, pc::bda_video_mode, 7);
  initkeyvars();
  EXPECT_EQ(_cursorinsert, 0x070C);
  EXPECT_EQ(_cursoroverwrite, 0x0B0C);
  for (std::uint8_t mode : {3, 2, 6}) {
    pc::pokeb(pc::bios_segment, pc::bda_video_mode, mode);
    initkeyvars();
    EXPECT_EQ(_cursorinsert, 0x0407);
    EXPECT_EQ(_cursoroverwrite, 0x0607);
  }
}

TEST_F(KeyboardState, CursorFlipLooksOnlyAtTheShapeOnTheScreen) {
  setcursor(0x0407);
  cursor_flip(0x0407, 0x0607);
  EXPECT_EQ(getcursor(), 0x0607);
  cursor_flip(0x0407, 0x0607);
  EXPECT_EQ(getcursor(), 0x0407);
  setcursor(0x2607);  // hidden: neither of the two
  cursor_flip(0x0407, 0x0607);
  EXPECT_EQ(getcursor(), 0x0407);
  // A shape that matches neither argument is replaced by the first, as 0x2607 became 0x0407 above;
  // when both arguments are equal the result is that shape every time.
  cursor_flip(0x0505, 0x0505);
  EXPECT_EQ(getcursor(), 0x0505);
  cursor_flip(0x0505, 0x0505);
  EXPECT_EQ(getcursor(), 0x0505);
}

TEST_F(KeyboardState, BeepRingsTheBellThroughStandardOutput) {
  int before = headless::bells();
  beep();
  beep();
  EXPECT_EQ(headless::bells(), before + 2);
}

TEST_F(KeyboardState, BeepWritesTheBellByteWhenStandardOutputIsRedirected) {
  // With stdout not owned, the bell goes out as a BEL byte and the headless counter stays put;
  // ownership is restored at the end because EXPECT failures do not stop the test.
  headless::set_owns_stdout(false);
  int before = headless::bells();
  testing::internal::CaptureStdout();
  beep();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\a");
  EXPECT_EQ(headless::bells(), before);
  headless::set_owns_stdout(true);
}

TEST_F(KeyboardState, FieldCharacterTests) {
  // Every byte value is compared to a model: dates take digits, '/' and '-'; path names take bytes
  // 32..255 except 127 and the listed separators; file names also drop ':' and '\\'.
  for (int c = 0; c < 256; ++c) {
    bool digit = c >= '0' && c <= '9';
    EXPECT_EQ(isdate(c), digit || c == '/' || c == '-') << c;
    bool path = c >= 32 && c != 127 &&
                std::string(" \"+,/;<=>[]|").find(static_cast<char>(c)) == std::string::npos;
    EXPECT_EQ(ispathname(c), path) << c;
    EXPECT_EQ(isfilename(c), path && c != ':' && c != '\\') << c;
  }
  EXPECT_EQ(ispathname('\t'), 0);
  EXPECT_EQ(ispathname(0xB0), 1);
  EXPECT_EQ(ispathname('*'), 1);
  EXPECT_EQ(isfilename('?'), 1);
}

}  // namespace
