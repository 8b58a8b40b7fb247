#include <gtest/gtest.h>
#include <qorn/console.h>
#include <qorn/mouse.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>
#include <qorn/pc/stdout.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "pc/backend/headless_backend.h"
#include "pc/machine/call_log.h"
#include "pc/machine/machine.h"

namespace {

using namespace qorn::pc;

class Bios : public ::testing::Test {
 protected:
  void SetUp() override { headless::install(); }

  static REGS call(int intno, std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                   std::uint16_t dx = 0) {
    REGS in{};
    in.x.ax = ax;
    in.x.bx = bx;
    in.x.cx = cx;
    in.x.dx = dx;
    REGS out{};
    int result = int86(intno, &in, &out);
    EXPECT_EQ(result, out.x.ax);
    return out;
  }
  static std::uint8_t bda(std::uint16_t offset) { return peekb(bios_segment, offset); }
};

TEST_F(Bios, ByteRegistersOverlayWordRegisters) {
  REGS r{};
  r.x.ax = 0x1234;
  r.x.cx = 0xABCD;
  EXPECT_EQ(r.h.ah, 0x12);
  EXPECT_EQ(r.h.al, 0x34);
  EXPECT_EQ(r.h.ch, 0xAB);
  EXPECT_EQ(r.h.cl, 0xCD);
  r.h.dh = 0x16;
  r.h.dl = 0x3C;
  EXPECT_EQ(r.x.dx, 0x163C);
}

TEST_F(Bios, PowerOnState) {
  EXPECT_EQ(bda(bda_video_mode), 3);
  EXPECT_EQ(peek(bios_segment, bda_columns), 80);
  EXPECT_EQ(bda(bda_active_page), 0);
  EXPECT_EQ(bda(bda_shift_flags), 0);
  EXPECT_EQ(peek(bios_segment, bda_cursor_shape), 0x0607);
  EXPECT_EQ(bda(bda_rows_minus_one), 24);
  // The same bytes through segment 0.
  EXPECT_EQ(peekb(0, 0x449), 3);
}

TEST_F(Bios, CursorShapeReadsBackAsSet) {
  for (std::uint16_t shape : {0x0607, 0x2607, 0x070C, 0x0000, 0xFFFF}) {
    call(0x10, 0x0100, 0, shape);
    EXPECT_EQ(call(0x10, 0x0300).x.cx, shape);
    EXPECT_EQ(peek(bios_segment, bda_cursor_shape), shape);
  }
}

TEST_F(Bios, CursorPositionsArePerPage) {
  call(0x10, 0x0200, 0x0000, 0, 0x0A05);
  call(0x10, 0x0200, 0x0300, 0, 0x1040);
  REGS page0 = call(0x10, 0x0300, 0x0000);
  REGS page3 = call(0x10, 0x0300, 0x0300);
  EXPECT_EQ(page0.x.dx, 0x0A05);
  EXPECT_EQ(page3.x.dx, 0x1040);
  EXPECT_EQ(bda(bda_cursor_pos + 6), 0x40);
  EXPECT_EQ(bda(bda_cursor_pos + 7), 0x10);
  call(0x10, 0x0200, 0x0900, 0, 0x0101);  // no such page: ignored
  EXPECT_EQ(call(0x10, 0x0300, 0x0900).x.dx, 0);
}

TEST_F(Bios, ActivePageSelectsWhatIsShownAndWritten) {
  call(0x10, 0x0501);
  EXPECT_EQ(bda(bda_active_page), 1);
  EXPECT_EQ(peek(bios_segment, bda_page_offset), 0x1000);
  cputs("on page one");
  EXPECT_EQ(headless::screen_text(), "on page one\n");
  EXPECT_EQ(peekb(0xB800, 0x1000), 'o');
  call(0x10, 0x0500);
  EXPECT_EQ(headless::screen_text(), "");
  call(0x10, 0x0508);  // no such page: ignored
  EXPECT_EQ(bda(bda_active_page), 0);
}

TEST_F(Bios, ModeSetClearsTheScreenAndResetsTheCursor) {
  cputs("text");
  call(0x10, 0x0200, 0, 0, 0x0505);
  call(0x10, 0x0007);
  EXPECT_EQ(bda(bda_video_mode), 7);
  EXPECT_EQ(headless::screen_text(), "");
  EXPECT_EQ(call(0x10, 0x0300).x.dx, 0);
  EXPECT_EQ(peek(bios_segment, bda_cursor_shape), 0x0B0C);
  REGS mode = call(0x10, 0x0F00);
  EXPECT_EQ(mode.h.al, 7);
  EXPECT_EQ(mode.h.ah, 80);

  call(0x10, 0x0006);
  EXPECT_EQ(bda(bda_video_mode), 6);
  call(0x10, 0x0003);
  EXPECT_EQ(bda(bda_video_mode), 3);

  for (std::uint16_t bad : {0x0004, 0x0013, 0x007F}) {
    call(0x10, bad);
    EXPECT_EQ(bda(bda_video_mode), 3);
  }
}

TEST_F(Bios, ModeSetWithBitSevenKeepsTheScreen) {
  cputs("kept");
  call(0x10, 0x0083);
  EXPECT_EQ(headless::screen_text(), "kept\n");
}

// A mode set blanks all of its video memory, every page to the last byte, and a scroll blanks
// exactly the rows it opens, down to a one-cell window.
TEST_F(Bios, ModeSetBlanksAllVideoMemory) {
  struct Case {
    std::uint16_t mode, segment, size;
  };
  for (Case c : {Case{0x0003, 0xB800, 0x8000}, Case{0x0007, 0xB000, 0x1000}}) {
    SCOPED_TRACE(c.mode);
    call(0x10, c.mode);
    for (std::uint32_t at = 0; at < c.size; ++at)
      pokeb(c.segment, static_cast<std::uint16_t>(at), static_cast<std::uint8_t>(at * 7 + 1));
    call(0x10, c.mode);
    int wrong = 0;
    for (std::uint32_t at = 0; at < c.size; ++at)
      wrong += peekb(c.segment, static_cast<std::uint16_t>(at)) != (at % 2 ? 0x07 : ' ');
    EXPECT_EQ(wrong, 0);
  }
  call(0x10, 0x0003);
  for (std::uint32_t at = 0; at < 4000; ++at) pokeb(0xB800, static_cast<std::uint16_t>(at), 'x');
  call(0x10, 0x0600, 0x1E00, 0x0203, 0x0203);  // clear the one cell at column 3, row 2
  EXPECT_EQ(headless::char_at(3, 2), ' ');
  EXPECT_EQ(headless::attr_at(3, 2), 0x1E);
  EXPECT_EQ(headless::char_at(2, 2), 'x');
  EXPECT_EQ(headless::char_at(4, 2), 'x');
  EXPECT_EQ(headless::attr_at(4, 2), 'x');
}

TEST_F(Bios, WriteAndReadCharacterAtTheCursor) {
  call(0x10, 0x0200, 0, 0, 0x0203);
  call(0x10, 0x0941, 0x001E, 3);  // 'A' in 1Eh, three times
  EXPECT_EQ(headless::row_bytes(2).substr(3, 4), "AAA ");
  EXPECT_EQ(headless::attr_at(5, 2), 0x1E);
  call(0x10, 0x0A42, 0, 1);  // 'B', attribute kept
  REGS cell = call(0x10, 0x0800);
  EXPECT_EQ(cell.h.al, 'B');
  EXPECT_EQ(cell.h.ah, 0x1E);
  EXPECT_EQ(call(0x10, 0x0300).x.dx, 0x0203);  // the cursor stayed
  call(0x10, 0x0200, 0, 0, 0x184F);
  call(0x10, 0x0943, 0x0007, 5000);  // stops at the end of the page
  EXPECT_EQ(headless::char_at(79, 24), 'C');
}

TEST_F(Bios, ScrollServicesMoveARectangle) {
  for (int row = 0; row < 5; ++row) {
    gotoxy(1, row + 1);
    putch('0' + row);
  }
  call(0x10, 0x0601, 0x1F00, 0x0000, 0x0300);  // rows 0-3, column 0, one line up
  EXPECT_EQ(headless::row_bytes(0)[0], '1');
  EXPECT_EQ(headless::row_bytes(2)[0], '3');
  EXPECT_EQ(headless::row_bytes(3)[0], ' ');
  EXPECT_EQ(headless::attr_at(0, 3), 0x1F);
  EXPECT_EQ(headless::row_bytes(4)[0], '4');
  call(0x10, 0x0702, 0x0700, 0x0000, 0x0400);  // two lines down
  EXPECT_EQ(headless::row_bytes(2)[0], '1');
  EXPECT_EQ(headless::row_bytes(0)[0], ' ');
  call(0x10, 0x0600, 0x7000, 0x0000, 0xFFFF);  // clear, clipped to the screen
  EXPECT_EQ(headless::screen_text(), "");
  EXPECT_EQ(headless::attr_at(79, 24), 0x70);
}

TEST_F(Bios, TeletypeWrapsAndScrollsTheWholeScreen) {
  window(10, 10, 20, 12);  // the BIOS does not care about the console window
  call(0x10, 0x0200, 0, 0, 0x184E);
  call(0x10, 0x0E41);
  call(0x10, 0x0E42);  // last cell: wraps and scrolls
  EXPECT_EQ(headless::row_bytes(23).substr(78, 2), "AB");
  EXPECT_EQ(call(0x10, 0x0300).x.dx, 0x1800);
  call(0x10, 0x0E0D);
  call(0x10, 0x0E08);
  call(0x10, 0x0E07);
  EXPECT_EQ(headless::bells(), 1);
  EXPECT_EQ(call(0x10, 0x0300).x.dx, 0x1800);
}

TEST_F(Bios, StandardOutputGoesOntoTheLiveScreen) {
  dos_printf("k = %2d\n", 2);
  dos_puts("done");
  EXPECT_EQ(headless::screen_text(), "k =  2\ndone\n");
  EXPECT_EQ(call(0x10, 0x0300).x.dx, 0x0200);
}

TEST_F(Bios, StandardOutputStaysOffAScreenThatDoesNotOwnIt) {
  headless::set_owns_stdout(false);
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  dos_printf("to fd 1\n");
  dos_flush();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "to fd 1\n");
  EXPECT_EQ(headless::screen_text(), "");
  headless::set_owns_stdout(true);
}

TEST_F(Bios, KeyboardServicesGiveAndPeek) {
  REGS none = call(0x16, 0x0100);
  EXPECT_TRUE(none.x.flags & flag_zero);
  headless::push_keys({0x1C0D, 0x3B00});
  REGS waiting = call(0x16, 0x0100);
  EXPECT_FALSE(waiting.x.flags & flag_zero);
  EXPECT_EQ(waiting.x.ax, 0x1C0D);
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x1C0D);
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x3B00);
  call(0x16, 0x0500, 0, 0x1E61);  // stores a keystroke
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x1E61);
}

TEST_F(Bios, OriginalServicesSkipEnhancedKeys) {
  // F11, Ctrl-Up, grey Up (E0h), then 'a'.
  headless::push_keys({0x8500, 0x8D00, 0x48E0, 0x1E61});
  EXPECT_EQ(call(0x16, 0x0100).x.ax, 0x4800);
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x4800);
  EXPECT_EQ(call(0x16, 0x0000).x.ax, 0x1E61);

  headless::push_keys({0x8500, 0x48E0});
  EXPECT_EQ(call(0x16, 0x1100).x.ax, 0x8500);
  EXPECT_EQ(call(0x16, 0x1000).x.ax, 0x8500);
  EXPECT_EQ(call(0x16, 0x1000).x.ax, 0x48E0);
}

TEST_F(Bios, CapsLockInvertsLettersOnly) {
  pokeb(bios_segment, bda_shift_flags, 0x40);
  headless::push_keys({0x1E61, 0x1E41, 0x0231, 0x1E01, 0x1E00, 0x0061});
  EXPECT_EQ(bioskey(0), 0x1E41);
  EXPECT_EQ(bioskey(0), 0x1E61);
  EXPECT_EQ(bioskey(0), 0x0231);
  EXPECT_EQ(bioskey(0), 0x1E01);  // Ctrl-A
  EXPECT_EQ(bioskey(0), 0x1E00);  // Alt-A
  EXPECT_EQ(bioskey(0), 0x0061);  // typed on the numeric pad
  pokeb(bios_segment, bda_shift_flags, 0);
  headless::push_key(0x1E61);
  EXPECT_EQ(bioskey(0), 0x1E61);
}

TEST_F(Bios, InsTogglesTheInsertBitOnly) {
  pokeb(bios_segment, bda_shift_flags, 0x25);
  headless::push_key(0x5200);
  EXPECT_EQ(bioskey(0), 0x5200);
  EXPECT_EQ(bda(bda_shift_flags), 0xA5);
  headless::push_key(0x52E0);  // the grey Ins
  EXPECT_EQ(bioskey(0), 0x5200);
  EXPECT_EQ(bda(bda_shift_flags), 0x25);
  EXPECT_EQ(call(0x16, 0x0200).h.al, 0x25);
  EXPECT_EQ(bioskey(2), 0x25);
}

TEST_F(Bios, KeyClickAndUnknownServicesLeaveRegisters) {
  REGS click = call(0x16, 0x0401, 0x1111, 0x2222, 0x3333);
  EXPECT_EQ(click.x.ax, 0x0401);
  EXPECT_EQ(click.x.bx, 0x1111);
  REGS unknown = call(0x21, 0x4C00, 1, 2, 3);
  EXPECT_EQ(unknown.x.ax, 0x4C00);
  EXPECT_EQ(unknown.x.dx, 3);
  // No mouse driver yet: function 0 reports none installed.
  EXPECT_EQ(call(0x33, 0x0000).x.ax, 0);
  EXPECT_EQ(int86(0x10, nullptr, nullptr), 0);
}

TEST_F(Bios, ShiftFlagBitsChangeAlone) {
  pokeb(0x0000, 0x0417, 0x5A);
  pokeb(bios_segment, bda_shift_flags, bda(bda_shift_flags) | 0x80);
  EXPECT_EQ(peekb(0, 0x417), 0xDA);
  pokeb(bios_segment, bda_shift_flags, bda(bda_shift_flags) & 0xBF);
  EXPECT_EQ(peekb(0, 0x417), 0x9A);
}

TEST_F(Bios, MemoryOutsideTheMachineReadsZeroAndIgnoresWrites) {
  pokeb(0x1000, 0x0000, 0x55);
  EXPECT_EQ(peekb(0x1000, 0x0000), 0);
  pokeb(0xB800, 0x8000, 0x55);
  EXPECT_EQ(peekb(0xB800, 0x8000), 0);
  poke(0xB800, 0x0000, 0x1F41);  // direct video write
  EXPECT_EQ(headless::char_at(0, 0), 'A');
  EXPECT_EQ(headless::attr_at(0, 0), 0x1F);
  EXPECT_EQ(peek(0xB800, 0), 0x1F41);
}

TEST_F(Bios, AnEmptyPollShowsThePictureFirst) {
  cputs("drawn");
  int before = headless::presents();
  EXPECT_EQ(bioskey(1), 0);
  EXPECT_EQ(headless::presents(), before + 1);
  headless::push_key(0x1E61);
  before = headless::presents();
  EXPECT_EQ(bioskey(1), 0x1E61);  // a key was there: no wait, nothing to show yet
  EXPECT_EQ(headless::presents(), before);
}

TEST_F(Bios, TypedTextBecomesTheKeyboardsWords) {
  headless::push_text("aZ1!\r\x1b\t\x01 ~\x82");
  const std::uint16_t expected[] = {0x1E61, 0x2C5A, 0x0231, 0x0221, 0x1C0D, 0x011B,
                                    0x0F09, 0x1E01, 0x3920, 0x297E, 0x0082};
  for (std::uint16_t word : expected) EXPECT_EQ(bioskey(0), word);
}

// The in-memory back end, noting how long each poll for input may wait.
class PacedBackend : public detail::HeadlessBackend {
 public:
  bool wait_input(int timeout_ms) override {
    waits.push_back(timeout_ms);
    return HeadlessBackend::wait_input(timeout_ms);
  }
  std::vector<int> waits;
};

TEST_F(Bios, EmptyPollsWaitLongerTheLongerTheLoopSpinsButNeverAfterADelay) {
  auto owned = std::make_unique<PacedBackend>();
  PacedBackend& backend = *owned;
  detail::attach_backend(std::move(owned), true);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(bioskey(1), 0);
  ASSERT_EQ(backend.waits.size(), 12u);
  // A short slice first; then up to the next beat, never longer than a PC clock tick.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(backend.waits[i], 10) << i;
  for (int wait : backend.waits) EXPECT_TRUE(wait >= 1 && wait <= 54) << wait;

  // A program that waits on its own between polls gets no wait on top.
  backend.waits.clear();
  for (int i = 0; i < 3; ++i) {
    delay(1);
    EXPECT_EQ(bioskey(1), 0);
  }
  EXPECT_EQ(backend.waits, (std::vector<int>{0, 0, 0}));

  // After a key the polls start short again.
  for (int i = 0; i < 12; ++i) bioskey(1);
  headless::push_key(0x1E61);
  EXPECT_EQ(bioskey(1), 0x1E61);
  EXPECT_EQ(bioskey(0), 0x1E61);
  backend.waits.clear();
  EXPECT_EQ(bioskey(1), 0);
  EXPECT_EQ(backend.waits, (std::vector<int>{10}));
}

// The mouse driver's status polls wait under the same rule as the keyboard's: a loop of
// them alone (gweldo's range dialogue) settles on the beat, and a program that paces itself
// (its coordinate test: status, delay, key check) gets no wait added to either service.
TEST_F(Bios, MouseStatusPollsShareTheKeyboardsIdleRule) {
  auto owned = std::make_unique<PacedBackend>();
  PacedBackend& backend = *owned;
  detail::attach_backend(std::move(owned), true);
  backend.mouse_present = true;
  ASSERT_NE(qorn::ismouse(), 0);
  backend.waits.clear();
  for (int i = 0; i < 12; ++i) qorn::MButtonStatus();
  ASSERT_EQ(backend.waits.size(), 12u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(backend.waits[i], 10) << i;
  for (int wait : backend.waits) EXPECT_TRUE(wait >= 1 && wait <= 54) << wait;

  backend.waits.clear();
  for (int i = 0; i < 3; ++i) {
    qorn::MButtonStatus();
    delay(100);
    EXPECT_EQ(bioskey(1), 0);
  }
  // The first status poll still spins on from the loop above; after that, none waits.
  EXPECT_EQ(backend.waits, (std::vector<int>{backend.waits[0], 0, 0, 0, 0, 0}));

  // A mouse report ends the spinning: the next polls start short again.
  for (int i = 0; i < 12; ++i) qorn::MButtonStatus();
  headless::push_mouse(3, 4, 0);
  qorn::MButtonStatus();
  backend.waits.clear();
  qorn::MButtonStatus();
  EXPECT_EQ(backend.waits, (std::vector<int>{10}));
}

// A key read makes the keyboard calls the original made: a waiting read service 00h alone,
// a read without waiting one check first.
TEST_F(Bios, AKeyReadCostsOneKeyboardCallAndACheckWithoutWaiting) {
  headless::set_call_log(true);
  headless::push_keys({0x1C0D, 0x1C0D});
  EXPECT_EQ(qorn::inkey(1), 13);
  EXPECT_EQ(headless::call_log(), (std::vector<std::string>{"bioskey(0)"}));
  headless::clear_call_log();
  EXPECT_EQ(qorn::inkey(0), 13);
  EXPECT_EQ(headless::call_log(), (std::vector<std::string>{"bioskey(1)", "bioskey(0)"}));
}

TEST_F(Bios, MachineStopsATestThatWaitsForeverForAKey) {
  EXPECT_DEATH(
      {
        headless::set_starve_limit(50);
        bioskey(0);
      },
      "never pushed");
}

}  // namespace
