/*
 * Tests for the in-place string helpers: shifts, fill and trims. Each helper returns the buffer it
 * was given, a shift keeps the string length and brings in spaces, nothing is written past the
 * terminator, and a null pointer comes back as null.
 */
#include <gtest/gtest.h>
#include <qorn/input.h>

#include <cstring>
#include <string>

namespace {

using namespace qorn;

struct ShiftCase {
  const char* before;
  int n;
  const char* left;
  const char* right;
};

TEST(Strings, ShiftsKeepTheLengthAndBringInSpaces) {
  // A shift by the string's length or more blanks the whole string; a shift of zero or a negative
  // count leaves it as it was.
  for (ShiftCase c :
       {ShiftCase{"abcde", 2, "cde  ", "  abc"}, ShiftCase{"abc", 3, "   ", "   "},
        ShiftCase{"ab", 3, "  ", "  "}, ShiftCase{"abc", 0, "abc", "abc"}, ShiftCase{"", 2, "", ""},
        ShiftCase{"abcde", 1, "bcde ", " abcd"}, ShiftCase{"abc", -1, "abc", "abc"}}) {
    char buf[16];
    std::strcpy(buf, c.before);
    EXPECT_EQ(strshleft(buf, static_cast<std::int16_t>(c.n)), buf);
    EXPECT_STREQ(buf, c.left) << c.before << " by " << c.n;
    std::strcpy(buf, c.before);
    EXPECT_EQ(strshright(buf, static_cast<std::int16_t>(c.n)), buf);
    EXPECT_STREQ(buf, c.right) << c.before << " by " << c.n;
  }
}

TEST(Strings, ShiftsInsideALongerBufferTouchNothingPastTheNul) {
  // The right shift at buf+2 works only on "cdef", giving " cde" with 'f' dropped; the NUL at
  // index 6 and the "XYZ" behind it stay, and the left shift then turns "ab cde" into " cde  ".
  char buf[12] = "abcdef\0XYZ";
  strshright(buf + 2, 1);
  EXPECT_EQ(std::string(buf, 11), std::string("ab cde\0XYZ\0", 11));
  strshleft(buf, 2);
  EXPECT_EQ(std::string(buf, 11), std::string(" cde  \0XYZ\0", 11));
}

TEST(Strings, FillWritesNCharactersAndTheNul) {
  char buf[8] = "abcdefg";
  EXPECT_EQ(strfill(buf, '*', 3), buf);
  EXPECT_EQ(std::string(buf, 8), std::string("***\0efg\0", 8));
  strfill(buf, ' ', 0);
  EXPECT_STREQ(buf, "");
  // A negative count leaves an empty string, just as zero does.
  strfill(buf, 'x', -4);
  EXPECT_STREQ(buf, "");
}

TEST(Strings, TrimsRemoveOnlySpaces) {
  struct Case {
    const char* in;
    const char* l;
    const char* r;
  };
  // Only the space character is trimmed: a tab at either end stays, as "a\t" and "\t a" show.
  for (Case c : {Case{"  ab ", "ab ", "  ab"}, Case{"ab", "ab", "ab"}, Case{"   ", "", ""},
                 Case{"", "", ""}, Case{"ab  ", "ab  ", "ab"}, Case{"a  ", "a  ", "a"},
                 Case{"a\t", "a\t", "a\t"}, Case{"\t a", "\t a", "\t a"}}) {
    char buf[16];
    std::strcpy(buf, c.in);
    EXPECT_EQ(ltrim(buf), buf);
    EXPECT_STREQ(buf, c.l) << "'" << c.in << "'";
    std::strcpy(buf, c.in);
    EXPECT_EQ(rtrim(buf), buf);
    EXPECT_STREQ(buf, c.r) << "'" << c.in << "'";
  }
}

TEST(Strings, NullStringsComeBackUntouched) {
  EXPECT_EQ(strfill(nullptr, 'x', 3), nullptr);
  EXPECT_EQ(strshleft(nullptr, 1), nullptr);
  EXPECT_EQ(strshright(nullptr, 1), nullptr);
  EXPECT_EQ(ltrim(nullptr), nullptr);
  EXPECT_EQ(rtrim(nullptr), nullptr);
}

}  // namespace
