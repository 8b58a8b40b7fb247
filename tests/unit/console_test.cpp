/*
 * Tests the console layer on the headless PC. The tests cover cursor hiding and placement by way
 * of the BIOS video interrupt, and settextinfo restoring only what differs from the current state,
 * in mode, window, attribute, cursor order. They also cover the display globals' bytes and the key
 * readers' mapping of BIOS words to codes. Each test starts from a fresh headless install with
 * _dvmajor zeroed. The call log records the int86, bioskey and console calls made while it is on.
 */
#include <gtest/gtest.h>
#include <qorn/console.h>
#include <qorn/pc/bios.h>
#include <qorn/pc/headless.h>
#include <qorn/pc/stdout.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "pc/machine/call_log.h"

namespace {

using namespace qorn;
namespace headless = qorn::pc::headless;

class Console : public ::testing::Test {
 protected:
  void SetUp() override {
    // The headless install resets the screen, so each test sees the default mode and an empty log.
    // Zeroing _dvmajor keeps the dv readers from pausing unless a test sets it.
    headless::install();
    _dvmajor = 0;
  }

  // This is the same AH=01h call that cursor_off issues, so a test can plant any shape before
  // reading it back.
  static void set_shape(std::uint16_t shape) {
    pc::REGS regs{};
    regs.h.ah = 0x01;
    regs.x.cx = shape;
    pc::int86(0x10, &regs, &regs);
  }

  // The console and BIOS calls made since the log was switched on, polls left out.
  static std::vector<std::string> calls() {
    // settextinfo always reads the state first, so the gettextinfo entries are dropped to leave
    // only the calls that change something.
    std::vector<std::string> log = headless::call_log();
    log.erase(std::remove(log.begin(), log.end(), "gettextinfo"), log.end());
    return log;
  }
};

TEST_F(Console, CursorOffThenOnKeepsTheShape) {
  // Shapes that already carry the 0x2000 bit (0xC70C) keep it through cursor_on, as the expected
  // values show. Repeating each call checks that it is idempotent.
  for (std::uint16_t shape : {0x0607, 0x0007, 0x4607, 0xC70C, 0x0B0C}) {
    set_shape(shape);
    cursor_off();
    EXPECT_EQ(getcursor(), shape | 0x2000) << std::hex << shape;
    EXPECT_FALSE(headless::cursor().visible);
    cursor_off();
    EXPECT_EQ(getcursor(), shape | 0x2000);
    cursor_on();
    EXPECT_EQ(getcursor(), shape) << std::hex << shape;
    EXPECT_TRUE(headless::cursor().visible);
    cursor_on();
    EXPECT_EQ(getcursor(), shape);
  }
}

TEST_F(Console, CursorFunctionsIssueTheirRegisters) {
  // The active page is set to 2 to show that the reads and moves pass it in BH (BX=0200h), while
  // the shape call uses BX=0000h.
  pc::pokeb(pc::bios_segment, pc::bda_active_page, 2);
  set_shape(0x4607);
  headless::set_call_log(true);
  cursor_off();
  gotohv(60, 22);
  // cursor_off reads the shape with AH=03h and writes it back with 0x2000 or'ed in: 4607h becomes
  // 6607h. gotohv(60, 22) puts the row in DH and the column in DL: 22 is 16h and 60 is 3Ch, giving
  // DX=163Ch.
  EXPECT_EQ(headless::call_log(),
            (std::vector<std::string>{"int86(10h,AX=0300h,BX=0200h,CX=0000h,DX=0000h)",
                                      "int86(10h,AX=0100h,BX=0000h,CX=6607h,DX=0000h)",
                                      "int86(10h,AX=0200h,BX=0200h,CX=0000h,DX=163Ch)"}));
  // cursor_on reads the shape again and sets it back even when the cursor already shows.
  headless::clear_call_log();
  cursor_on();
  cursor_on();
  EXPECT_EQ(headless::call_log(),
            (std::vector<std::string>{"int86(10h,AX=0300h,BX=0200h,CX=0000h,DX=0000h)",
                                      "int86(10h,AX=0100h,BX=0000h,CX=4607h,DX=0000h)",
                                      "int86(10h,AX=0300h,BX=0200h,CX=0000h,DX=0000h)",
                                      "int86(10h,AX=0100h,BX=0000h,CX=4607h,DX=0000h)"}));
}

TEST_F(Console, GotohvIgnoresTheWindow) {
  // The cursor is read back in zero-based screen cells, unaffected by the window set here.
  pc::window(10, 5, 20, 8);
  gotohv(60, 22);
  EXPECT_EQ(headless::cursor().col, 60);
  EXPECT_EQ(headless::cursor().row, 22);
}

TEST_F(Console, GotohvUsesTheLowBytesUnchecked) {
  // Only the low byte of each coordinate is used: 0x0105 gives column 5 and 0x0203 gives row 3.
  gotohv(0x0105, 0x0203);
  EXPECT_EQ(headless::cursor().col, 5);
  EXPECT_EQ(headless::cursor().row, 3);
  gotohv(200, 100);  // off the screen: stored, not shown, nothing written
  EXPECT_EQ(headless::cursor().col, 200);
  EXPECT_FALSE(headless::cursor().visible);
  // Output there writes no cell; the cursor wraps and scrolls back onto the screen.
  pc::cputs("abc");
  pc::dos_printf("x");
  // The expected screen shows that 'a' was lost off the screen. After the wrap and scroll, "bcx"
  // sits at the start of the bottom row, 24, and dos_printf follows the same cursor as cputs.
  EXPECT_EQ(headless::row_bytes(24).substr(0, 4), "bcx ");
  EXPECT_EQ(headless::screen_text(), std::string(24, '\n') + "bcx\n");
}

TEST_F(Console, SettextinfoWithTheSameStateCallsNothing) {
  pc::window(10, 5, 20, 8);
  pc::textattr(0x1E);
  pc::gotoxy(3, 2);
  TEXTSTATE ts{};
  pc::gettextinfo(&ts);
  headless::set_call_log(true);
  settextinfo(&ts);
  // An unchanged state costs only the initial read.
  EXPECT_EQ(headless::call_log(), std::vector<std::string>{"gettextinfo"});
}

TEST_F(Console, SettextinfoSetsOnlyWhatDiffers) {
  TEXTSTATE ts{};
  pc::gettextinfo(&ts);  // whole screen, cursor at 1,1
  ts.winleft = 10;
  ts.wintop = 5;
  ts.winright = 20;
  ts.winbottom = 8;
  headless::set_call_log(true);
  settextinfo(&ts);
  // A new window homes the cursor to its top-left, which is screen cell 9,4 in zero-based terms.
  EXPECT_EQ(calls(), std::vector<std::string>{"window(10,5,20,8)"});
  EXPECT_EQ(headless::cursor().col, 9);
  EXPECT_EQ(headless::cursor().row, 4);

  headless::clear_call_log();
  ts.attribute = 0x4F;
  ts.curx = 4;
  ts.cury = 3;
  settextinfo(&ts);
  // 79 is 0x4F. gotoxy(4,3) inside a window at 10,5 lands on zero-based cell 10+4-2 = 12, 5+3-2 =
  // 6.
  EXPECT_EQ(calls(), (std::vector<std::string>{"textattr(79)", "gotoxy(4,3)"}));
  EXPECT_EQ(headless::cursor().col, 12);
  EXPECT_EQ(headless::cursor().row, 6);
}

TEST_F(Console, SettextinfoComparesWithTheStateReadFirst) {
  pc::window(10, 5, 20, 8);
  pc::gotoxy(2, 2);
  TEXTSTATE ts{};
  pc::gettextinfo(&ts);
  // Only the mode differs from what was read, so textmode alone is called, even though it resets
  // the window.
  ts.currmode = 7;
  headless::set_call_log(true);
  settextinfo(&ts);
  // textmode reset the window and cursor, but the record's window and cursor equal the state
  // read before it, so neither is set again.
  EXPECT_EQ(calls(), std::vector<std::string>{"textmode(7)"});
  TEXTSTATE now{};
  pc::gettextinfo(&now);
  EXPECT_EQ(now.currmode, 7);
  EXPECT_EQ(now.winleft, 1);
  // A null record is accepted here without any check of what it does.
  settextinfo(nullptr);
}

TEST_F(Console, SettextinfoRestoresModeThenWindowThenAttributeThenCursor) {
  pc::window(10, 5, 20, 8);
  pc::textattr(0x1E);
  pc::gotoxy(3, 2);
  TEXTSTATE ts{};
  pc::gettextinfo(&ts);
  pc::textmode(7);
  pc::textattr(0x70);
  pc::gotoxy(40, 20);
  headless::set_call_log(true);
  settextinfo(&ts);
  // A mode switch resets the window and cursor, so it has to come before them.
  EXPECT_EQ(calls(), (std::vector<std::string>{"textmode(3)", "window(10,5,20,8)", "textattr(30)",
                                               "gotoxy(3,2)"}));
  TEXTSTATE now{};
  pc::gettextinfo(&now);
  // The restored state matches the saved record byte for byte.
  EXPECT_EQ(std::memcmp(&now, &ts, sizeof ts), 0);
  EXPECT_EQ(headless::cursor().col, 11);
  EXPECT_EQ(headless::cursor().row, 5);
}

TEST_F(Console, DisplayGlobalsHaveTheirBytes) {
  auto bytes = [](const char* p, std::size_t n) { return std::vector<std::uint8_t>(p, p + n); };
  using V = std::vector<std::uint8_t>;
  // Each frame is 11 bytes with a zero at index 8, so its first eight pieces read as one C string.
  EXPECT_EQ(bytes(frame0, 11), (V{0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0, 0x20, 0x20}));
  EXPECT_EQ(bytes(frame1, 11), (V{0xDA, 0xC4, 0xBF, 0xB3, 0xD9, 0xC4, 0xC0, 0xB3, 0, 0xB4, 0xC3}));
  EXPECT_EQ(bytes(frame2, 11), (V{0xC9, 0xCD, 0xBB, 0xBA, 0xBC, 0xCD, 0xC8, 0xBA, 0, 0xB9, 0xCC}));
  EXPECT_EQ(bytes(framebox, 11),
            (V{0xD5, 0xCD, 0xB8, 0xB3, 0xBE, 0xCD, 0xD4, 0xB3, 0, 0xB5, 0xC6}));
  EXPECT_EQ(bytes(frame11, 5), (V{0xC2, 0xC3, 0xC1, 0xB4, 0xC5}));
  EXPECT_EQ(bytes(frame12, 6), (V{0xD6, 0xC6, 0xD0, 0xB5, 0xD7, 0xD8}));
  EXPECT_EQ(bytes(frame21, 6), (V{0xD1, 0xC7, 0xCF, 0xB6, 0xD8, 0xD7}));
  EXPECT_EQ(bytes(frame22, 5), (V{0xCB, 0xCC, 0xCA, 0xB9, 0xCE}));
  // emptystring is 15 spaces plus its terminator.
  EXPECT_EQ(sizeof emptystring, 16u);
  EXPECT_EQ(std::strlen(emptystring), 15u);
  EXPECT_EQ(std::string(emptystring), std::string(15, ' '));
  EXPECT_EQ(_shadowstyle, 28);
  EXPECT_EQ(_shadowchar, 0xB1);
  EXPECT_EQ(_shadowcolor, 0x08);
  EXPECT_EQ(char_attribute, 0);
}

struct ReaderCase {
  std::uint16_t word;
  std::int16_t plain;  // inkey, inkeydv
  std::int16_t upper;  // inkeyc, inkeycdv
};

TEST_F(Console, ReadersTurnWordsIntoKeyCodes) {
  // A word with a zero low byte gives 256 plus its high byte: 0x4800 gives 328 and 0x1000 gives
  // 272. A nonzero low byte is returned as is (0x0082 gives 130), except that 0xE0 with a nonzero
  // high byte counts as extended (0x48E0 gives 328). The c readers upper-case only a-z.
  const ReaderCase cases[] = {
      {0x1C0D, 13, 13},   {0x011B, 27, 27},   {0x4800, 328, 328}, {0x1E61, 'a', 'A'},
      {0x0231, '1', '1'}, {0x1000, 272, 272}, {0x0082, 130, 130}, {0x4700, 327, 327},
      {0x5000, 336, 336}, {0x4F00, 335, 335}, {0x4B00, 331, 331}, {0x4D00, 333, 333},
      {0x0E08, 8, 8},     {0x8100, 385, 385}, {0x1E41, 'A', 'A'}, {0x48E0, 328, 328},
      {0x00E0, 224, 224},
  };
  using Reader = std::int16_t (*)(std::uint8_t);
  const std::pair<Reader, bool> readers[] = {
      {inkey, false}, {inkeyc, true}, {inkeydv, false}, {inkeycdv, true}};
  for (auto [reader, upper] : readers) {
    for (const ReaderCase& c : cases) {
      headless::push_key(c.word);
      // A wait of 1 and a no-wait of 0 must give the same code for a queued key, and each consumes
      // exactly that key.
      EXPECT_EQ(reader(1), upper ? c.upper : c.plain) << std::hex << c.word;
      headless::push_key(c.word);
      EXPECT_EQ(reader(0), upper ? c.upper : c.plain) << std::hex << c.word;
      EXPECT_EQ(headless::pending_input(), 0u);
    }
  }
}

TEST_F(Console, CtrlBreakEndsTheWaitAsKey256) {
  for (auto reader : {inkey, inkeyc, inkeydv, inkeycdv}) {
    // The 0x0000 word ends the wait as 256 and 0x1C0D then reads as 13. The 'a' queued before them
    // is never returned.
    headless::push_keys({0x1E61, 0x0000, 0x1C0D});
    EXPECT_EQ(reader(1), 256);
    EXPECT_EQ(reader(1), 13);
  }
}

TEST_F(Console, NoWaitReadOfAnEmptyBufferGivesZero) {
  // Even with _dvmajor set, a no-wait read of an empty buffer only polls bioskey(1) and never
  // pauses.
  _dvmajor = 3;
  headless::set_call_log(true);
  for (auto reader : {inkey, inkeyc, inkeydv, inkeycdv}) EXPECT_EQ(reader(0), 0);
  for (const std::string& call : headless::call_log()) EXPECT_EQ(call, "bioskey(1)");
  // Only the low 8 bits of the flag count.
  EXPECT_EQ(inkey(static_cast<std::uint8_t>(0x100)), 0);
}

TEST_F(Console, DvReadersPauseOncePerEmptyPollOnlyUnderDesqview) {
  auto pauses = [] {
    auto log = headless::call_log();
    return std::count(log.begin(), log.end(), "int86(15h,AX=1000h,BX=0000h,CX=0000h,DX=0000h)");
  };
  headless::set_call_log(true);
  for (auto reader : {inkeydv, inkeycdv}) {
    _dvmajor = 0;
    headless::clear_call_log();
    // Three empty polls come before the key arrives, so the pause count shows one time-slice call
    // per empty poll.
    headless::push_idle(3);
    headless::push_key(0x1E61);
    EXPECT_NE(reader(1), 0);
    EXPECT_EQ(pauses(), 0);

    // Any nonzero _dvmajor turns pausing on for the dv readers.
    _dvmajor = 2;
    headless::clear_call_log();
    headless::push_idle(3);
    headless::push_key(0x1E61);
    EXPECT_NE(reader(1), 0);
    EXPECT_EQ(pauses(), 3);
  }
  // The others never pause.
  for (auto reader : {inkey, inkeyc}) {
    headless::clear_call_log();
    headless::push_idle(3);
    headless::push_key(0x1E61);
    EXPECT_NE(reader(1), 0);
    EXPECT_EQ(pauses(), 0);
  }
}

TEST_F(Console, TocapkeyUpperCasesCharacterCodesOnly) {
  const std::pair<std::int16_t, std::int16_t> cases[] = {
      {113, 81}, {328, 328}, {0, 0}, {-1, -1}, {'z', 'Z'}, {'1', '1'}, {130, 130}, {272, 272}};
  for (auto [key, expected] : cases) EXPECT_EQ(tocapkey(key), expected) << key;
}

// A character compared after tocapkey must match what the upper-casing readers return for the
// same key: only a-z change, every other byte (code-page-437 letters included) stays.
TEST_F(Console, TocapkeyAgreesWithTheUpperCasingReadersForEveryCharacter) {
  for (int c = 1; c <= 255; ++c) {
    const std::int16_t expected = c >= 'a' && c <= 'z' ? c - 32 : c;
    EXPECT_EQ(tocapkey(static_cast<std::int16_t>(c)), expected) << c;
    for (auto reader : {inkeyc, inkeycdv}) {
      // A word with a zero high byte and the character in its low byte is read as that character,
      // then upper-cased only within a-z.
      headless::push_key(static_cast<std::uint16_t>(c));
      EXPECT_EQ(reader(1), expected) << c;
    }
  }
}

TEST_F(Console, DesqPauseIssuesTheTimeSliceCall) {
  headless::set_call_log(true);
  DESQpause();
  EXPECT_EQ(headless::call_log(),
            std::vector<std::string>{"int86(15h,AX=1000h,BX=0000h,CX=0000h,DX=0000h)"});
  // The pause issues only the time-slice call and leaves _dvminor at zero.
  EXPECT_EQ(_dvminor, 0);
}

}  // namespace
