// The C face of the porting headers: the manual's types narrowed to the library's, the
// tables and bitmaps as the manual's writable arrays, the aliased globals, the idle hooks,
// the DOS keyboard calls and the run-time helpers.
#include <gtest/gtest.h>
#include <qorn.h>
#include <qorn/pc/headless.h>

#include <climits>
#include <cstring>
#include <string>

#include "dos_test_tree.h"
#include "porting/porting.h"

namespace {

namespace headless = qorn::pc::headless;

// Covers zero, a negative value, INT_MIN, hex, radix 36, binary and two invalid radixes. Filling
// the buffer with 'x' makes a missing terminator show up as trailing x's. In radixes other than
// 10, -1 shows its bits: 32 for int and 64 for long, as the LONG_MIN text confirms.
TEST(PortingRuntime, ItoaAndLtoaWriteEveryRadix) {
  struct Case {
    long value;
    int radix;
    const char* int_text;
    const char* long_text;
  };
  const Case cases[] = {
      {0, 10, "0", "0"},
      {-1234, 10, "-1234", "-1234"},
      {INT_MIN, 10, "-2147483648", "-2147483648"},
      {255, 16, "ff", "ff"},
      {-1, 16, "ffffffff", "ffffffffffffffff"},  // other radixes show the bits
      {35, 36, "z", "z"},
      {5, 2, "101", "101"},
      {5, 1, "", ""},  // no radix 1 or 37: an empty text
      {5, 37, "", ""},
  };
  for (const Case& c : cases) {
    char text[70];
    std::memset(text, 'x', sizeof text);
    EXPECT_STREQ(qorn_itoa(static_cast<int>(c.value), text, c.radix), c.int_text)
        << c.value << " radix " << c.radix;
    EXPECT_STREQ(qorn_ltoa(c.value, text, c.radix), c.long_text) << c.value << " radix " << c.radix;
  }
  char text[70];
  EXPECT_STREQ(qorn_ltoa(LONG_MIN, text, 10), "-9223372036854775808");
  EXPECT_STREQ(qorn_itoa(INT_MIN, text, 2), "10000000000000000000000000000000");
  // A null buffer gives back null rather than writing.
  EXPECT_EQ(qorn_itoa(1, nullptr, 10), nullptr);
}

// A null string sorts before any string, and two nulls compare equal.
TEST(PortingRuntime, CaseFoldingComparesAndConverts) {
  EXPECT_EQ(qorn_stricmp("Qorn", "qORN"), 0);
  EXPECT_LT(qorn_stricmp("a", "B"), 0);
  EXPECT_GT(qorn_strcmpi("abc", "AB"), 0);
  EXPECT_LT(qorn_stricmp(nullptr, "a"), 0);
  EXPECT_EQ(qorn_stricmp(nullptr, nullptr), 0);
  char text[] = "Mixed \x82 Case 1";  // bytes beyond ASCII stay as they are
  EXPECT_STREQ(qorn_strupr(text), "MIXED \x82 CASE 1");
  EXPECT_STREQ(qorn_strlwr(text), "mixed \x82 case 1");
  EXPECT_EQ(qorn_strupr(nullptr), nullptr);
}

// The month tables are indexed from 0, so 12 is out of range and gives null, while 65536 + 2
// narrows to 2.
TEST(PortingData, TablesBitmapsAndTextsAreTheLibrarys) {
  for (int i = 0; i < 7; ++i) EXPECT_STREQ(qorn_Days[i], qorn::Days[i]);
  for (int i = 0; i < 12; ++i) {
    EXPECT_STREQ(qorn_Months[i], qorn::Months[i]);
    EXPECT_STREQ(qorn_MonthAbbr[i], qorn::MonthAbbr[i]);
  }
  EXPECT_EQ(qorn_monthexpand(2), qorn_Months[2]);
  EXPECT_EQ(qorn_monthexpand(12), nullptr);
  EXPECT_EQ(qorn_monthexpand(65536 + 2), qorn_Months[2]);  // narrowed to 16 bits first
  // The library stores the bitmaps as int16_t and the face as int; the 34 words of each are
  // compared one by one.
  const std::int16_t* library[8] = {qorn::_Bitmap_StandardCursor,   qorn::_Bitmap_UpArrow,
                                    qorn::_Bitmap_LeftArrow,        qorn::_Bitmap_CheckMark,
                                    qorn::_Bitmap_PointingHand,     qorn::_Bitmap_DiagonalCross,
                                    qorn::_Bitmap_RectangularCross, qorn::_Bitmap_Hourglass};
  const int* face[8] = {qorn__Bitmap_StandardCursor,   qorn__Bitmap_UpArrow,
                        qorn__Bitmap_LeftArrow,        qorn__Bitmap_CheckMark,
                        qorn__Bitmap_PointingHand,     qorn__Bitmap_DiagonalCross,
                        qorn__Bitmap_RectangularCross, qorn__Bitmap_Hourglass};
  for (int b = 0; b < 8; ++b)
    for (int w = 0; w < 34; ++w) EXPECT_EQ(face[b][w], library[b][w]) << b << " word " << w;
  EXPECT_STREQ(qorn__QORN, qorn::_QORN);
  EXPECT_STREQ(qorn__QORNdate, qorn::_QORNdate);
}

// The addresses must be equal, which shows that the face's names are the library's own objects and
// not copies.
TEST(PortingData, GlobalsAreTheLibrarysOwn) {
  EXPECT_EQ(static_cast<void*>(&qorn__mouse1), static_cast<void*>(&qorn::_mouse1));
  EXPECT_EQ(static_cast<void*>(&qorn__insertmode), static_cast<void*>(&qorn::_insertmode));
  EXPECT_EQ(static_cast<void*>(qorn_frame0), static_cast<void*>(qorn::frame0));
  EXPECT_EQ(static_cast<const void*>(qorn_daylist), static_cast<const void*>(qorn::daylist));
  EXPECT_EQ(static_cast<void*>(&qorn_litebarerrno), static_cast<void*>(&qorn::litebarerrno));
  EXPECT_EQ(qorn__QORNversion, 0x0210);
}

TEST(PortingTypes, IntsNarrowAndLongsKeepTheirSign) {
  // -20386 is 300 * 301 / 2 = 45150 once wrapped to 16 bits (45150 - 65536).
  EXPECT_EQ(qorn_summation(300), -20386);
  EXPECT_EQ(qorn_isleapyear(65536 + 88), 1);  // 88 once narrowed
  ddate a = {88, 1, 0}, b = {88, 29, 1};
  // The difference is a long, so it keeps its sign.
  EXPECT_EQ(qorn_diffddate(&b, &a), -59L);
  EXPECT_EQ(qorn_round(2.345, 2), 2.35);
}

class PortingScreen : public ::testing::Test {
 protected:
  void SetUp() override { headless::install(); }
};

// F1's word 0x3B00 has a low byte of 0, so getch returns 0 and then the scan code 0x3B on the next
// call, with kbhit true in between. getche echoes 'a' at the top-left cell, and Esc's low byte is
// 27.
TEST_F(PortingScreen, GetchGivesAFunctionKeyInTwoHalves) {
  headless::push_keys({0x3B00, 0x1E61, 0x011B});  // F1, a, Esc
  EXPECT_TRUE(qorn_kbhit());
  EXPECT_EQ(qorn_getch(), 0);
  EXPECT_TRUE(qorn_kbhit());  // the scan code still waits
  EXPECT_EQ(qorn_getch(), 0x3B);
  EXPECT_EQ(qorn_getche(), 'a');
  EXPECT_EQ(headless::char_at(0, 0), 'a');
  EXPECT_EQ(qorn_getch(), 27);
  EXPECT_FALSE(qorn_kbhit());
}

TEST_F(PortingScreen, CprintfWritesEveryByteAtTheCursor) {
  // The `%c` of 0 writes a NUL byte, and the count of 5 includes it; the literal is split so that
  // "\0" followed by "42" is not read as the octal escape \042.
  EXPECT_EQ(qorn_cprintf("%s%c%d", "ab", 0, 42), 5);
  EXPECT_EQ(headless::row_bytes(0).substr(0, 5), std::string("ab\0"
                                                             "42",
                                                             5));
  EXPECT_EQ(qorn_cprintf(nullptr), -1);
}

int idle_calls = 0;
int count_idle() {
  return ++idle_calls;
}

// Three idle turns come before the Esc key, and the hook must run on them; the exit key 0x10000 +
// 27 narrows to 27, which getget returns. Once the hook is cleared, Enter returns 13 without any
// call.
TEST_F(PortingScreen, TheProgramsIdleHookIsCalledAndCanBeCleared) {
  idle_calls = 0;
  qorn__idle_get = count_idle;
  char field[6] = "abc";
  int exits[1] = {0x10000 + 27};  // Esc once narrowed to 16 bits
  headless::push_idle(3);
  headless::push_key(0x011B);
  EXPECT_EQ(qorn_getget(1, 1, field, 5, nullptr, 1, exits, 0x80), 27);
  EXPECT_GE(idle_calls, 3);
  qorn__idle_get = nullptr;
  idle_calls = 0;
  headless::push_idle(2);
  headless::push_key(0x1C0D);
  EXPECT_EQ(qorn_getget(1, 1, field, 5, nullptr, 0, nullptr, 0x80), 13);
  EXPECT_EQ(idle_calls, 0);
}

// Reuses the DosTree fixture for `file` and `host`.
class PortingFiles : public DosTree {};

// The drive table maps D: to the fixture's host directory. A size of 70000 does not fit in 16
// bits, so `ff_fsize` must keep it whole; findfirst makes the record the DTA, findnext returns -1
// after the last match, and a null record fails.
TEST_F(PortingFiles, FindfirstFillsTheManualsRecord) {
  file("BIG.DAT", std::string(70000, 'x'));
  file("small.txt", "12345");
  ASSERT_EQ(qorn::pc::set_drive_table(("D=" + host()).c_str()), 0);
  ffblk found;
  std::memset(&found, 0, sizeof found);
  ASSERT_EQ(qorn_findfirst("D:\\*.*", &found, 0), 0);
  EXPECT_STREQ(found.ff_name, "BIG.DAT");
  EXPECT_EQ(found.ff_fsize, 70000L);
  EXPECT_EQ(qorn_getdta(), reinterpret_cast<char*>(&found));
  ASSERT_EQ(qorn_findnext(&found), 0);
  EXPECT_STREQ(found.ff_name, "small.txt");
  EXPECT_EQ(found.ff_fsize, 5L);
  EXPECT_EQ(qorn_findnext(&found), -1);
  EXPECT_EQ(qorn_findfirst("D:\\*.*", nullptr, 0), -1);
}

}  // namespace
