/*
 * Drives the field editor getget through the headless console. Keys are queued as BIOS words or
 * typed text, getget edits buf at a one-based column and row, and the tests check the returned
 * key, the stored field, the screen row, attributes, bells and the cursor each idle poll sees.
 * getget reads and changes the globals _insertmode, _idle_get and the two cursor shapes, so SetUp
 * resets them before each test. The idle hook is a plain function pointer, so what it records goes
 * into a namespace-level vector.
 */
#include <gtest/gtest.h>
#include <qorn/console.h>
#include <qorn/input.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using namespace qorn;
namespace headless = qorn::pc::headless;

// BIOS words hold the scan code in the high byte and the character in the low byte, 0 for extended
// keys; Enter's low byte 13 is what getget returns on it.
constexpr std::uint16_t Enter = 0x1C0D, Esc = 0x011B, Backspace = 0x0E08, CtrlY = 0x1519,
                        Left = 0x4B00, Right = 0x4D00, Home = 0x4700, End = 0x4F00, Ins = 0x5200,
                        Del = 0x5300, CtrlLeft = 0x7300, CtrlRight = 0x7400, AltY = 0x1500,
                        AltU = 0x1600, F1 = 0x3B00;

std::vector<headless::Cursor> idle_cursors;
void record_cursor() {
  idle_cursors.push_back(headless::cursor());
}

class Getget : public ::testing::Test {
 protected:
  // install resets the headless screen and input queue; the fixed cursor shapes let tests compare
  // what the hook records.
  void SetUp() override {
    headless::install();
    _insertmode = 0;
    _idle_get = nullptr;
    _cursorinsert = 0x0407;
    _cursoroverwrite = 0x0607;
    idle_cursors.clear();
    std::memset(buf, 0, sizeof buf);
  }

  // Runs getget at column 5, row 3 over `initial` with the keys typed (the text of plain
  // characters, or BIOS words) and returns its result; the field is left in buf.
  int edit(const char* initial, int width, const char* picture, int options,
           std::initializer_list<std::uint16_t> keys, std::vector<std::int16_t> exits = {}) {
    // buf holds up to 99 characters and the terminator, enough for the widest field of 79.
    std::strcpy(buf, initial);
    for (std::uint16_t k : keys) headless::push_key(k);
    return getget(5, 3, buf, static_cast<std::int16_t>(width), picture,
                  static_cast<std::int16_t>(exits.size()), exits.data(),
                  static_cast<std::int16_t>(options));
  }
  // The same, typing `text` first and then the keys.
  int type(const char* initial, int width, const char* picture, int options, const char* text,
           std::initializer_list<std::uint16_t> keys = {Enter}) {
    std::strcpy(buf, initial);
    headless::push_text(text);
    for (std::uint16_t k : keys) headless::push_key(k);
    return getget(5, 3, buf, static_cast<std::int16_t>(width), picture, 0, nullptr,
                  static_cast<std::int16_t>(options));
  }
  // Row 3 and column 5 are one-based, so the field starts at byte 4 of row index 2.
  static std::string shown(int width) { return headless::row_bytes(2).substr(4, width); }

  char buf[100];
};

// Widths outside 1 to 79 and a null buffer give -1, and a picture with an unknown character gives
// -2. Each is refused before any change: buf, _insertmode and the key queue stay untouched.
TEST_F(Getget, BadWidthOrPictureChangesNothing) {
  _insertmode = 7;
  for (int width : {0, 80, -3}) {
    std::strcpy(buf, "abc");
    EXPECT_EQ(getget(1, 1, buf, static_cast<std::int16_t>(width), "X", 0, nullptr, 1), -1);
  }
  for (const char* picture : {"x", "9x", "Z", " "}) {
    std::strcpy(buf, "abc");
    EXPECT_EQ(getget(1, 1, buf, 10, picture, 0, nullptr, 1), -2) << picture;
  }
  EXPECT_EQ(getget(1, 1, nullptr, 10, "X", 0, nullptr, 1), -1);
  EXPECT_STREQ(buf, "abc");
  EXPECT_EQ(_insertmode, 7);
  EXPECT_EQ(headless::pending_input(), 0u);
}

// Without trim options, Enter stores the field padded with spaces to its full width.
TEST_F(Getget, Width79IsAcceptedAndTheFieldIsFilledToItsWidth) {
  EXPECT_EQ(edit("ab", 79, "X", 0, {Enter}), 13);
  EXPECT_EQ(std::strlen(buf), 79u);
  EXPECT_EQ(std::string(buf, 3), "ab ");
}

TEST_F(Getget, PicturesChooseWhatMayBeTyped) {
  struct Case {
    const char* picture;
    const char* typed;
    const char* stored;
  };
  // Rejected characters are dropped and not stored. Empty or null pictures take any printable; "!"
  // upper-cases; "H" keeps hex digits and upper-cases them, "h" keeps lower-case ones; "n" letters
  // and digits; "D" digits, slash and minus; "f" drops colon and backslash; "P" upper-cases and
  // drops the semicolon.
  for (Case c : {Case{"", "aZ9 -~", "aZ9 -~"}, Case{nullptr, "aZ9 -~", "aZ9 -~"},
                 Case{"#", "1a.-,$b2", "1.-,$2"}, Case{"A9", "a1b2", "12"},
                 Case{"9A", "a1b2", "AB"}, Case{"!", "ab1-", "AB1-"}, Case{"a", "aB1", "aB"},
                 Case{"n", "a-1", "a1"}, Case{"H", "0fgA", "0FA"}, Case{"h", "fg", "f"},
                 Case{"D", "1/2-a", "1/2-"}, Case{"f", "a:b\\c.", "abc."},
                 Case{"P", "a:\\b;", "A:\\B"}, Case{"a.", "a1,b", "a,b"}, Case{"9X", "a1", "a1"}}) {
    SCOPED_TRACE(c.picture ? c.picture : "(null)");
    EXPECT_EQ(type("", 10, c.picture, 0, c.typed), 13);
    // rtrim removes the padding getget added to the width of 10.
    rtrim(buf);
    EXPECT_STREQ(buf, c.stored);
  }
}

TEST_F(Getget, OverwriteAndInsertAndTheLastCell) {
  type("abcde", 5, "X", 0, "XY");
  EXPECT_STREQ(buf, "XYcde");
  type("abcd", 5, "X", 1, "XY");
  EXPECT_STREQ(buf, "XYabc");  // inserting drops the field's last character
  EXPECT_EQ(_insertmode, 1);
  // In the last cell a key replaces the character and the cursor stays, in both modes.
  for (int options : {0, 1}) {
    // End goes to cell 4 of the full field, where X and then Y land.
    edit("abcde", 5, "X", options, {End, 'X', 'Y', Enter});
    EXPECT_STREQ(buf, "abcdY");
  }
}

// Backspace removes the character left of the cursor and Del the one under it; either way the rest
// shifts left and a space fills the end. Alt-Y clears from the cursor to the end.
TEST_F(Getget, DeletionAndClearingKeys) {
  edit("abcdef", 6, "X", 0, {Right, Right, Backspace, Enter});
  EXPECT_STREQ(buf, "acdef ");
  edit("abcdef", 6, "X", 0, {Right, Del, Enter});
  EXPECT_STREQ(buf, "acdef ");
  edit("abcdef", 6, "X", 0, {Right, Right, AltY, 'Z', Enter});
  EXPECT_STREQ(buf, "abZ   ");
  edit("abcdef", 6, "X", 0, {Right, Right, CtrlY, 'Z', Enter});
  EXPECT_STREQ(buf, "Z     ");  // Ctrl-Y also goes back to the first cell
  edit("abcdef", 6, "X", 0, {Backspace, Enter});
  EXPECT_STREQ(buf, "abcdef");  // nothing left of the first cell
}

TEST_F(Getget, AltUPutsBackTheFilledTextAndKeepsThePosition) {
  edit("ab", 5, "X", 0, {'x', 'y', 'z', CtrlY, 'q', AltU, 'Z', Enter});
  // Undo gave back "ab   " with the cursor still on cell 1, where Z lands.
  EXPECT_STREQ(buf, "aZ   ");
}

// Z marks where the cursor ended. End goes just past the last non-blank, or to cell 0 in a blank
// field, and never past the last cell. Right stops at the last cell. Ctrl-Right goes to the next
// word's start, or to the last cell when none follows; Ctrl-Left goes to the start of the current
// or previous word.
TEST_F(Getget, MovementKeys) {
  struct Case {
    const char* initial;
    std::initializer_list<std::uint16_t> keys;
    const char* after;  // Z typed where the cursor ended
  };
  for (Case c :
       {Case{"abcde", {Right, Right, Left}, "aZcde"}, Case{"abcde", {Right, Right, Home}, "Zbcde"},
        Case{"abc  ", {End}, "abcZ "}, Case{"abcde", {End}, "abcdZ"},
        Case{"     ", {Right, Right, End}, "Z    "},
        Case{"abcde", {Right, Right, Right, Right, Right, Right}, "abcdZ"},
        Case{"ab cd ef", {Right, Right, CtrlRight}, "ab cd Zf"},
        Case{"ab cd ef", {CtrlRight}, "ab Zd ef"}, Case{"ab cd ef", {End, CtrlRight}, "ab cd eZ"},
        Case{"ab cd   ", {Right, Right, Right, CtrlRight}, "ab Zd   "},
        Case{"ab cd ef", {CtrlRight, CtrlRight, CtrlLeft}, "ab Zd ef"},
        Case{"ab cd ef", {Right, CtrlLeft}, "Zb cd ef"}, Case{"ab cd ef", {CtrlLeft}, "Zb cd ef"},
        Case{"  cd ef", {Right, CtrlLeft}, " Zcd ef"}}) {
    SCOPED_TRACE(c.initial);
    std::strcpy(buf, c.initial);
    for (std::uint16_t k : c.keys) headless::push_key(k);
    headless::push_keys({'Z', Enter});
    getget(5, 3, buf, static_cast<std::int16_t>(std::strlen(c.initial)), "X", 0, nullptr, 0);
    EXPECT_STREQ(buf, c.after);
  }
}

// Option 0x80 turns the idle hook on, and the single idle poll between the two pairs of keys lets
// it record the cursor after the first Ins. The second Ins sets overwrite again, and on return the
// cursor has the overwrite shape.
TEST_F(Getget, InsFlipsTheModeAndTheCursorShape) {
  headless::push_keys({Ins, 'Z'});
  headless::push_idle(1);
  headless::push_keys({Ins, 'Y', Enter});
  _idle_get = record_cursor;
  std::strcpy(buf, "abc");
  getget(5, 3, buf, 5, "X", 0, nullptr, 0x80);
  EXPECT_STREQ(buf, "ZYbc ");  // Z inserted, Y overwrote
  EXPECT_EQ(_insertmode, 0);
  ASSERT_GE(idle_cursors.size(), 3u);
  EXPECT_EQ(idle_cursors[0].shape, 0x0607);  // overwrite at the start
  EXPECT_EQ(idle_cursors[2].shape, 0x0407);  // after Ins
  EXPECT_EQ(headless::cursor().shape, 0x0607);
}

// Exit keys are matched after the edit keys: Home stays a movement key. Extended exit keys are
// listed as 0x100 plus the scan code (F1 is 0x13B), and printable ones by their character.
TEST_F(Getget, ExitKeysEndTheEditButNotBeforeTheEditKeys) {
  EXPECT_EQ(edit("ab", 4, "X", 0, {'q'}, {'q'}), 'q');
  EXPECT_STREQ(buf, "ab  ");  // the printable exit key is not stored
  EXPECT_EQ(edit("ab", 4, "X", 0, {Home, F1}, {0x147, 0x13B}), 0x13B);
  EXPECT_EQ(edit("ab", 4, "X", 0, {Esc}, {27}), 27);
  EXPECT_EQ(edit("ab", 4, "X", 0, {F1, 0x1E00, '\t', 'Z', Enter}), 13);
  EXPECT_STREQ(buf, "Zb  ");  // unlisted extended and control keys are dropped
}

TEST_F(Getget, TrimmingAndAlignmentOnExit) {
  struct Case {
    const char* initial;
    int options;
    const char* stored;
    const char* screen;
  };
  // From the rows: 0x02 trims trailing spaces and 0x04 leading ones; 0x10 right-aligns the shown
  // text and 0x30 centres it. Alignment shows only when trimming left the text shorter than the
  // width.
  for (Case c :
       {Case{"abc", 0x12, "abc", "       abc"}, Case{"abc", 0x32, "abc", "   abc    "},
        Case{"abc", 0x10, "abc       ", "abc       "},
        Case{"abc", 0x30, "abc       ", "abc       "}, Case{"abc", 0x02, "abc", "abc       "},
        Case{"   abc", 0x04, "abc    ", "abc       "}, Case{"   abc", 0x06, "abc", "abc       "},
        Case{"   abc", 0x36, "abc", "   abc    "}, Case{"   abc", 0x16, "abc", "       abc"}}) {
    SCOPED_TRACE(c.options);
    // The screen is reset for each case, so a row drawn by an earlier case cannot match.
    headless::install();
    EXPECT_EQ(edit(c.initial, 10, "X", c.options, {Enter}), 13);
    EXPECT_STREQ(buf, c.stored);
    EXPECT_EQ(shown(10), c.screen);
  }
}

// The field is drawn in the attribute set by textattr, and the cell after it keeps the default
// 0x07.
TEST_F(Getget, TheFieldIsShownInTheCurrentAttribute) {
  pc::textattr(0x1E);
  type("", 4, "X", 0, "ab");
  EXPECT_EQ(shown(4), "ab  ");
  for (int col = 4; col < 8; ++col) EXPECT_EQ(headless::attr_at(col, 2), 0x1E);
  EXPECT_EQ(headless::attr_at(8, 2), 0x07);
}

// Three empty polls and the one that finds Enter make four calls. Option 0x80 enables the hook;
// 0xC0 reads keys through inkeydv instead.
TEST_F(Getget, IdleHookOncePerPollIncludingTheOneThatFindsTheKey) {
  int calls = 0;
  static int* counter = nullptr;
  counter = &calls;
  // A lambda without captures converts to the hook's function pointer, so the counter is reached
  // through a static pointer.
  _idle_get = [] { ++*counter; };
  headless::push_idle(3);
  headless::push_key(Enter);
  getget(1, 1, buf, 5, "X", 0, nullptr, 0x80);
  EXPECT_EQ(calls, 4);
  calls = 0;
  headless::push_idle(3);
  headless::push_key(Enter);
  getget(1, 1, buf, 5, "X", 0, nullptr, 0xC0);  // inkeydv polls the same way
  EXPECT_EQ(calls, 4);
  calls = 0;
  headless::push_idle(3);
  headless::push_key(Enter);
  getget(1, 1, buf, 5, "X", 0, nullptr, 0x00);  // no hook without the option
  EXPECT_EQ(calls, 0);
  _idle_get = nullptr;
  headless::push_idle(2);
  headless::push_key(Enter);
  EXPECT_EQ(getget(1, 1, buf, 5, "X", 0, nullptr, 0x80), 13);  // a null hook is not called
}

// Option 8 rings at each refused move in a 3-cell field: Backspace and Left at cell 0, and the
// third Right at the last cell, three bells. Without it the same edges are silent.
TEST_F(Getget, BeepsAtTheEdgesOnlyUnderOption8) {
  int before = headless::bells();
  edit("ab", 3, "X", 0, {Backspace, Left, End, Right, Right, Enter});
  EXPECT_EQ(headless::bells(), before);
  edit("ab", 3, "X", 8, {Backspace, Left, Right, Right, Right, Enter});
  EXPECT_EQ(headless::bells(), before + 3);
}

// The text is first cut to the width of 4, "abcd"; Del then removes the 'a' and pads the end with
// a space.
TEST_F(Getget, ATextLongerThanTheWidthIsCutToIt) {
  std::strcpy(buf, "abcdefghij");
  headless::push_keys({Del, Enter});
  getget(5, 3, buf, 4, "X", 0, nullptr, 0);
  EXPECT_STREQ(buf, "bcd ");
  EXPECT_EQ(shown(6), "bcd   ");
}

// Columns 75 to 80 of row 1 fill the right edge, and the field continues at column 1 of the next
// row. Each of the 11 polls sees the cursor at cell n, so poll 5 shows column index 79, poll 6
// wraps to index 0 of row index 1, and poll 10 is at index 4.
TEST_F(Getget, AFieldPastTheRightEdgeWrapsAndTheCursorFollows) {
  _idle_get = record_cursor;
  std::strcpy(buf, "");
  headless::push_text("0123456789");
  headless::push_key(Enter);
  getget(75, 1, buf, 12, "X", 0, nullptr, 0x80);
  EXPECT_EQ(headless::row_bytes(0).substr(74), "012345");
  EXPECT_EQ(headless::row_bytes(1).substr(0, 8), "6789    ");
  ASSERT_EQ(idle_cursors.size(), 11u);
  EXPECT_EQ(idle_cursors[5].col, 79);
  EXPECT_EQ(idle_cursors[5].row, 0);
  EXPECT_EQ(idle_cursors[6].col, 0);
  EXPECT_EQ(idle_cursors[6].row, 1);
  EXPECT_EQ(idle_cursors[10].col, 4);
}

}  // namespace
