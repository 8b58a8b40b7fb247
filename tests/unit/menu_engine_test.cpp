// What the light-bar and the pop-up menu do alike, run by their one engine: each test is a
// table over both kinds, each row the kind's test menu and the keys that show the behaviour
// on it.
#include <gtest/gtest.h>
#include <qorn.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/headless.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "menu_test_support.h"
#include "pc/machine/call_log.h"

namespace {

namespace hl = qorn::pc::headless;
using namespace menu_test;

enum class Kind { litebar, popup };

const char* kind_name(Kind kind) {
  return kind == Kind::litebar ? "LiteBar" : "Popup";
}

// A test menu of either kind.
struct Menu {
  Kind kind;
  void* record;

  std::int16_t get() const {
    return kind == Kind::litebar ? qorn::litebar_get(static_cast<qorn::LITEBAR*>(record))
                                 : qorn::popup_get(static_cast<qorn::POPUP*>(record));
  }
  std::int16_t current() const {
    return kind == Kind::litebar ? static_cast<qorn::LITEBAR*>(record)->current->number
                                 : static_cast<qorn::POPUP*>(record)->current->number;
  }
  void set_flags(std::uint16_t flags) const {
    if (kind == Kind::litebar)
      static_cast<qorn::LITEBAR*>(record)->flags = flags;
    else
      static_cast<qorn::POPUP*>(record)->flags = flags;
  }
  void release() const {
    if (kind == Kind::litebar)
      qorn::litebar_free(static_cast<qorn::LITEBAR*>(record));
    else
      qorn::popup_free(static_cast<qorn::POPUP*>(record));
  }
};

// The kind's test menu; hot, for the pop-up menu, its hot positions when not null.
Menu build(Kind kind, std::uint16_t flags, std::int16_t initial = 1,
           const std::int16_t* hot = nullptr) {
  if (kind == Kind::litebar) return {kind, litebar_menu::build(flags, initial)};
  return {kind, popup_menu::build(flags, initial, hot ? hot : popup_menu::kHotPos)};
}

// Where each test menu stands on the screen (0-based cells).
struct Cell {
  int col, row;
};
// The box's top-left corner and its character.
Cell corner(Kind kind) {
  return kind == Kind::litebar ? Cell{litebar_menu::kLeftCol - 1, litebar_menu::kTopRow - 1}
                               : Cell{7, 3};
}
std::uint8_t corner_char(Kind kind) {
  return kind == Kind::litebar ? 0xDA : 0xC9;
}
// The first cell of item `number`: the light bar's items stand where their x and y put them
// in the box (Plain, the fourth entry, is no item); the pop-up's one to a row from row 4.
Cell item_cell(Kind kind, int number) {
  if (kind == Kind::popup) return {8, 6 + number};
  const litebar_menu::Items items;
  const int entry = number <= 3 ? number - 1 : number;
  return {litebar_menu::kLeftCol - 1 + items.x[entry], litebar_menu::kTopRow - 1 + items.y[entry]};
}
// The box, 1-based and inclusive as gettext takes it.
struct Box {
  int left, top, right, bottom;
};
Box box(Kind kind) {
  if (kind == Kind::popup) return {8, 4, 25, 14};
  return {litebar_menu::kLeftCol, litebar_menu::kTopRow, litebar_menu::kRightCol,
          litebar_menu::kBottomRow};
}
// The BIOS word of item 2's hot key, lower case: b for Beta, y for Ymodem.
std::uint16_t second_hot_key(Kind kind) {
  return kind == Kind::litebar ? 0x3062 : 0x1579;
}

constexpr Kind kBoth[] = {Kind::litebar, Kind::popup};
std::string name_of(const ::testing::TestParamInfo<Kind>& info) {
  return kind_name(info.param);
}

class EachKind : public HeadlessTestWith<Kind> {};

// --- Key paths: the result of a run and the item under the bar afterwards ----------------

struct KindPath {
  Kind kind;
  KeyPath path;
};
void PrintTo(const KindPath& c, std::ostream* os) {
  *os << kind_name(c.kind) << c.path.name;
}
std::string path_name(const ::testing::TestParamInfo<KindPath>& info) {
  return std::string(kind_name(info.param.kind)) + info.param.path.name;
}

class MenuKeys : public HeadlessTestWith<KindPath> {};

TEST_P(MenuKeys, ResultAndBarPosition) {
  const KeyPath& c = GetParam().path;
  Menu menu = build(GetParam().kind, c.flags, c.initial, c.hot);
  ASSERT_NE(menu.record, nullptr);
  for (std::uint16_t k : c.keys) hl::push_key(k);
  EXPECT_EQ(menu.get(), c.result);
  EXPECT_EQ(menu.current(), c.current_after);
  EXPECT_EQ(hl::pending_input(), 0u);
  menu.release();
}

constexpr Kind L = Kind::litebar;
constexpr Kind P = Kind::popup;
constexpr std::uint16_t kLufra = 0x0027;  // lufra's bits without the close on Escape
using popup_menu::kHotWithDisabled;

INSTANTIATE_TEST_SUITE_P(
    Paths, MenuKeys,
    ::testing::Values(
        // Light bar: the links, exit keys and hot keys of its grid.
        KindPath{L, {"EnterOnInitial", 0, 1, {kEnter}, 1, 1}},
        KindPath{L, {"RightThenEnter", 0, 1, {kRight, kEnter}, 2, 2}},
        KindPath{L, {"NullLinksChangeNothing", 0, 1, {kLeft, kUp, kEnter}, 1, 1}},
        KindPath{L, {"DownLink", 0, 1, {kDown, kEnter}, 4, 4}},
        KindPath{L, {"ChainOfLinks", 0, 1, {kDown, kRight, kUp, kEnter}, 2, 2}},
        KindPath{L, {"EnterIgnoredOnUnavailable", 0, 1, {kRight, kRight, kEnter, kEsc}, 0, 3}},
        KindPath{L, {"EnterAcceptedOnUnavailableUnder0002", 0x0002, 3, {kEnter}, 3, 3}},
        KindPath{L, {"HotKeyOfAnotherItem", 0, 1, {0x3042 /* B */}, 2, 2}},
        KindPath{L, {"HotKeyIsCaseExactWithout0020", 0, 1, {0x3062 /* b */, kEsc}, 0, 1}},
        KindPath{L, {"HotKeyFoldedWith0020", 0x0020, 1, {0x3062 /* b */}, 2, 2}},
        KindPath{L, {"HotKeyOfUnavailableItemChooses", 0, 1, {0x2247 /* G */}, 3, 3}},
        KindPath{L, {"HotCharacterAbove127NeverMatches", 0x0020, 1, {0x0080, kEsc}, 0, 1}},
        KindPath{L, {"AltQExitKeyLeavesTheBar", 0, 1, {kRight, kAltQ}, 1272, 2}},
        KindPath{L, {"ExitKeyFoldedWith0020", 0x0020, 1, {0x1071 /* q */}, 1081, 1}},
        KindPath{L, {"ExitKeyExactWithout0020", 0, 1, {0x1071 /* q */}, 1113, 1}},
        KindPath{L,
                 {"UnknownKeysAreIgnored", 0, 1, {0x3B00 /* F1 */, 0x2C7A /* z */, kEnter}, 1, 1}},
        KindPath{L, {"Escape", 0, 1, {kEsc}, 0, 1}},
        KindPath{L, {"InitialZeroIsFirst", 0, 0, {kEnter}, 1, 1}},
        KindPath{L, {"InitialAboveCountIsFirst", 0, 9, {kEnter}, 1, 1}},
        KindPath{L, {"InitialFourth", 0, 4, {kEnter}, 4, 4}},
        // Pop-up: lufra's menu, one item a row, Disabled unavailable.
        KindPath{P, {"LowerXChoosesAtOnce", kLufra, 1, {0x2D78}, 1, 1}},
        KindPath{P, {"LowerYChoosesAtOnce", kLufra, 1, {0x1579}, 2, 2}},
        KindPath{P, {"UpperZChoosesAtOnce", kLufra, 1, {0x2C5A}, 3, 3}},
        KindPath{P, {"CaseExactWithout0020", 0x0007, 1, {0x1579 /* y */, 0x1559 /* Y */}, 2, 2}},
        KindPath{P, {"DownSkipsDisabled", kLufra, 3, {kDown, kEnter}, 4, 4}},
        KindPath{P, {"DownWrapsWith0001", kLufra, 4, {kDown, kEnter}, 1, 1}},
        KindPath{P, {"UpWrapsWith0001", kLufra, 1, {kUp, kEnter}, 4, 4}},
        KindPath{P, {"DownStopsAtLastWithout0001", 0x0026, 4, {kDown, kEnter}, 4, 4}},
        KindPath{P, {"UpStopsAtFirstWithout0001", 0x0026, 1, {kUp, kEnter}, 1, 1}},
        KindPath{P, {"EndAndHome", kLufra, 2, {kEnd, kEnter}, 4, 4}},
        KindPath{P, {"HomeFromLast", kLufra, 4, {kHome, kEnter}, 1, 1}},
        KindPath{
            P, {"LeftRightAndOtherKeysIgnored", kLufra, 1, {kLeft, kRight, 0x3B00, kEnter}, 1, 1}},
        KindPath{P, {"Escape", kLufra, 2, {kEsc}, 0, 2}},
        KindPath{P, {"BarStopsOnDisabledWithout0002", 0x0025, 3, {kDown, kEnter, kEsc}, 0, 4}},
        KindPath{P,
                 {"HotKeyOfUnavailableItemChooses",
                  0x0025,
                  1,
                  {0x2064 /* d */},
                  4,
                  4,
                  kHotWithDisabled}},
        KindPath{
            P, {"UnavailableHotKeyUnused0002", kLufra, 1, {0x2064, kEsc}, 0, 1, kHotWithDisabled}},
        KindPath{P, {"InitialZeroIsFirst", kLufra, 0, {kEnter}, 1, 1}},
        KindPath{P, {"InitialAboveCountIsFirst", kLufra, 7, {kEnter}, 1, 1}}),
    path_name);

// --- An unavailable item under the bar and after it ---------------------------------------

struct UnavailableCase {
  Kind kind;
  std::uint16_t flags;
  std::int16_t unavailable;  // the item the bar starts on
  int width;                 // its cells
  std::vector<std::uint16_t> keys_away;
  std::int16_t item_after;  // where those keys leave the bar
  const std::int16_t* hot = nullptr;
};
class UnavailableItem : public HeadlessTestWith<UnavailableCase> {};

TEST_P(UnavailableItem, WholeItemInItsBarColourThenItsOwnWithTheHotCharacter) {
  const UnavailableCase& c = GetParam();
  Menu menu = build(c.kind, c.flags, c.unavailable, c.hot);
  ASSERT_NE(menu.record, nullptr);
  hl::push_key(kEsc);
  menu.get();
  const Cell at = item_cell(c.kind, c.unavailable);
  for (int i = 0; i < c.width; ++i) EXPECT_EQ(hl::attr_at(at.col + i, at.row), kUnavailHilite) << i;
  for (std::uint16_t k : c.keys_away) hl::push_key(k);
  menu.get();
  EXPECT_EQ(hl::attr_at(at.col, at.row), kUnavail);
  EXPECT_EQ(hl::attr_at(at.col + 1, at.row), kHot);
  EXPECT_EQ(hl::attr_at(at.col + 2, at.row), kUnavail);
  EXPECT_EQ(hl::attr_at(at.col + c.width - 1, at.row), kUnavail);
  const Cell after = item_cell(c.kind, c.item_after);
  EXPECT_EQ(hl::attr_at(after.col, after.row), kHilite);
  menu.release();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnavailableItem,
    ::testing::Values(
        // Gamma; Left, Right, Left leave the bar on Beta.
        UnavailableCase{Kind::litebar, 0, 3, 7, {kLeft, kRight, kLeft, kEsc}, 2},
        // Disabled, whose hot character counts here; Down goes on to Other.
        UnavailableCase{Kind::popup, 0x0025, 4, 16, {kDown, kEsc}, 5, kHotWithDisabled}),
    [](const auto& info) { return std::string(kind_name(info.param.kind)); });

// --- Staying open, and closing ---------------------------------------------------------------

// A run that does not close gives the caller back its text state, leaves the menu drawn and
// the cursor hidden; the next run goes on from the bar where it was.
struct StayCase {
  Kind kind;
  std::uint16_t flags;
  std::uint16_t key;
  std::int16_t result;
  std::vector<std::uint16_t> next_keys;
  std::int16_t next_result;
};
class StayingOpen : public HeadlessTestWith<StayCase> {};

TEST_P(StayingOpen, GivesTheCallerItsStateAndGoesOnWhereTheBarWas) {
  const StayCase& c = GetParam();
  qorn::pc::window(3, 2, 60, 20);
  qorn::pc::textattr(0x21);
  qorn::pc::gotoxy(5, 6);
  qorn::TEXTSTATE before{};
  qorn::pc::gettextinfo(&before);
  Menu menu = build(c.kind, c.flags);
  ASSERT_NE(menu.record, nullptr);
  hl::push_key(c.key);
  EXPECT_EQ(menu.get(), c.result);
  qorn::TEXTSTATE after{};
  qorn::pc::gettextinfo(&after);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  const Cell box_corner = corner(c.kind);
  EXPECT_EQ(hl::char_at(box_corner.col, box_corner.row), corner_char(c.kind));
  const Cell bar = item_cell(c.kind, menu.current());
  EXPECT_EQ(hl::attr_at(bar.col, bar.row), kHilite);
  EXPECT_FALSE(hl::cursor().visible);
  for (std::uint16_t k : c.next_keys) hl::push_key(k);
  EXPECT_EQ(menu.get(), c.next_result);
  menu.release();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, StayingOpen,
    ::testing::Values(StayCase{Kind::litebar, 0x0004, kEsc, 0, {kRight, kEnter}, 2},
                      StayCase{Kind::popup, 0x4027, 0x2C7A /* z */, 3, {kEnter}, 3}),
    [](const auto& info) { return std::string(kind_name(info.param.kind)); });

// Closing on Escape puts back the screen as it was when the menu was built, whatever was
// written around the box since; a run that returns before does not close.
struct CloseCase {
  Kind kind;
  std::uint16_t flags;
  std::uint16_t staying_key;
  std::int16_t staying_result;
};
class ClosingOnEscape : public HeadlessTestWith<CloseCase> {};

TEST_P(ClosingOnEscape, PutsBackTheScreenOfBuildTime) {
  const CloseCase& c = GetParam();
  fill_screen('a', 7);
  const std::vector<std::uint8_t> at_build = screen_cells();
  Menu menu = build(c.kind, c.flags);
  ASSERT_NE(menu.record, nullptr);
  fill_screen('K', 23);  // the screen changes between build and run
  std::vector<std::uint8_t> expected = screen_cells();
  const Box b = box(c.kind);
  for (int row = b.top - 1; row < b.bottom; ++row) {
    for (int col = b.left - 1; col < b.right; ++col) {
      const std::size_t i = static_cast<std::size_t>(row * 80 + col) * 2;
      expected[i] = at_build[i];
      expected[i + 1] = at_build[i + 1];
    }
  }
  hl::push_key(c.staying_key);
  EXPECT_EQ(menu.get(), c.staying_result);  // no close: the menu stays up
  const Cell box_corner = corner(c.kind);
  EXPECT_EQ(hl::char_at(box_corner.col, box_corner.row), corner_char(c.kind));
  hl::push_key(kEsc);
  EXPECT_EQ(menu.get(), 0);
  EXPECT_EQ(screen_cells(), expected);
  EXPECT_TRUE(hl::cursor().visible);
  menu.release();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ClosingOnEscape,
                         ::testing::Values(CloseCase{Kind::litebar, 0x4004, kEnter, 1},
                                           CloseCase{Kind::popup, 0x4027, 0x1579 /* y */, 2}),
                         [](const auto& info) { return std::string(kind_name(info.param.kind)); });

// With the release bit the close frees the record: under the sanitizers a leak or a second
// release would fail this test.
TEST_P(EachKind, CloseWithReleaseFreesTheRecord) {
  const std::uint16_t restore = GetParam() == Kind::litebar ? 0x0004 : kLufra;
  Menu menu = build(GetParam(), 0x6000 | restore);
  ASSERT_NE(menu.record, nullptr);
  hl::push_key(kEsc);
  EXPECT_EQ(menu.get(), 0);
}

// --- Waiting for a key ---------------------------------------------------------------------

int idle_calls = 0;
void count_idle() {
  ++idle_calls;
}

TEST_P(EachKind, IdleHookAfterEveryPollIncludingTheOneWithTheKey) {
  idle_calls = 0;
  qorn::_idle_menu = count_idle;
  Menu menu = build(GetParam(), 0x0080);
  hl::push_idle(3);
  hl::push_key(kEnter);
  EXPECT_EQ(menu.get(), 1);
  EXPECT_EQ(idle_calls, 4);
  // Without the bit the hook is left alone.
  hl::push_idle(3);
  menu.set_flags(0);
  hl::push_key(kEnter);
  menu.get();
  EXPECT_EQ(idle_calls, 4);
  qorn::_idle_menu = nullptr;
  menu.release();
}

TEST_P(EachKind, IdleBitWithoutAHookIsHarmless) {
  qorn::_idle_menu = nullptr;
  Menu menu = build(GetParam(), 0x0080);
  hl::push_idle(2);
  hl::push_key(kEnter);
  EXPECT_EQ(menu.get(), 1);
  menu.release();
}

TEST_P(EachKind, DesqviewReadersNeverPauseBecauseTheMenuPollsWithoutWaiting) {
  qorn::_dvmajor = 2;
  Menu menu = build(GetParam(), 0x0060);
  hl::set_call_log(true);
  hl::push_idle(5);
  hl::push_key(second_hot_key(GetParam()));
  EXPECT_EQ(menu.get(), 2);
  for (const std::string& call : hl::call_log()) {
    EXPECT_EQ(call.find("int86(15h"), std::string::npos) << call;
  }
  qorn::_dvmajor = 0;
  menu.release();
}

// --- The cursor ----------------------------------------------------------------------------

TEST_P(EachKind, CursorOnUnder0010AndItsShapeLeftAloneUnder0008) {
  const std::uint16_t shape = hl::cursor().shape;
  Menu menu = build(GetParam(), 0x0010);
  hl::push_key(kEnter);
  menu.get();
  EXPECT_TRUE(hl::cursor().visible);
  EXPECT_EQ(hl::cursor().shape, shape);
  menu.release();

  hl::install();
  hl::set_call_log(true);
  menu = build(GetParam(), 0x8008);
  hl::push_key(kEnter);
  menu.get();
  for (const std::string& call : hl::call_log()) {
    const bool sets_shape =
        call.find("int86(10h") != std::string::npos && call.find("AX=01") != std::string::npos;
    EXPECT_FALSE(sets_shape) << call;
  }
  menu.release();
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachKind, ::testing::ValuesIn(kBoth), name_of);

}  // namespace
