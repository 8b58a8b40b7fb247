// Light-bar and pop-up menus.
//
// A menu is built once (litebar_alloc, popup_alloc): the builder saves the screen under
// the box and prepares the whole picture of the menu. It is then run any number of times
// (litebar_get, popup_get), each run returning one choice, closed according to its
// option bits and released (litebar_free, popup_free, popup_restore, or the close under
// MENU_FREE_ON_CLOSE). menu_litebar and menu_popup do all of it in one call.
//
// Coordinates are the console's: 1-based, column first. The box is left..right,
// top..bottom, frame included; W = right - left + 1, H = bottom - top + 1. Pictures hold
// W x H cells in row order, two bytes a cell (character, then attribute), as gettext and
// puttext use them. Attributes are text-mode colour bytes; only their low 8 bits count.
//
// Item texts and messages given to litebar_alloc are not copied: they must outlive the
// menu. popup_alloc copies its item texts.
//
// Bounded behaviour where the caller breaks the size limits:
// - A title too long for the top edge is cut: the top edge is laid out as usual and
//   whatever would fall on or past the top-right corner is dropped; the corner stays.
// - Light-bar item texts and messages are drawn only into the cells of the picture: any
//   part before its first cell or past its last cell is dropped, both in the prepared
//   picture and when an item or message is redrawn on the screen.
// - Redrawing never scrolls the box: a text that ends in the window's bottom-right cell
//   writes that cell in place (the console output would otherwise scroll the window).
// - A box narrower or lower than its frame still builds; nothing is drawn outside it.
// The box itself must lie on the screen: the console ignores a text window that does not.
#pragma once

#include <cstdint>

#include <qorn/console.h>
#include <qorn/export.h>

namespace qorn {

// Option bits (the flags argument of the builders), shared by both menus; a caller ORs
// them together, e.g. MENU_RESTORE_SCREEN | MENU_CLOSE_ON_ESCAPE. 0x0100..0x1000 mean nothing.
//
// Pop-up only: Up on the first item and Down on the last wrap around.
inline constexpr std::uint16_t MENU_WRAP = 0x0001;
// Unavailable items are not selectable; Enter on such a current item is accepted.
inline constexpr std::uint16_t MENU_SKIP_UNAVAILABLE = 0x0002;
// When the menu closes, put back the screen saved under the box at build time.
inline constexpr std::uint16_t MENU_RESTORE_SCREEN = 0x0004;
// Leave the cursor alone: no cursor_off on entry, no cursor_on on close.
inline constexpr std::uint16_t MENU_KEEP_CURSOR = 0x0008;
// cursor_on when a run returns with the menu still open.
inline constexpr std::uint16_t MENU_CURSOR_ON = 0x0010;
// Hot keys without regard to case: keys are read upper-cased, hot characters and exit keys
// compared through tocapkey.
inline constexpr std::uint16_t MENU_ANY_CASE = 0x0020;
// Read keys with the DESQview-aware readers (inkeydv, inkeycdv).
inline constexpr std::uint16_t MENU_DESQVIEW = 0x0040;
// Call _idle_menu after every keyboard poll.
inline constexpr std::uint16_t MENU_IDLE_HOOK = 0x0080;
// Release the menu when it closes.
inline constexpr std::uint16_t MENU_FREE_ON_CLOSE = 0x2000;
// Close when the result is 0 (Escape).
inline constexpr std::uint16_t MENU_CLOSE_ON_ESCAPE = 0x4000;
// Close on every return.
inline constexpr std::uint16_t MENU_CLOSE_ALWAYS = 0x8000;

// The item flag byte, one per item of the caller's list.
//
// A selectable item.
inline constexpr std::uint8_t MENU_ITEM_SELECTABLE = 0x01;
// An unavailable item, drawn in the unavailable colours; selectable only while
// MENU_SKIP_UNAVAILABLE is clear, and then Enter on it is ignored (its hot key still
// chooses it).
inline constexpr std::uint8_t MENU_ITEM_UNAVAILABLE = 0x02;
// An item with neither bit above is plain text (a heading, a blank line) that the bar never
// reaches. The other bits mean nothing to the menus; this one is the usual way to say so.
inline constexpr std::uint8_t MENU_ITEM_PLAIN = 0x04;

// ---------------------------------------------------------------------------------------
// Light-bar menu

struct LITEITEM {
  const char* text;  // the caller's text
  std::int16_t x;    // 1-based column within the box
  std::int16_t y;    // 1-based row within the box
  std::uint8_t flags;
  char hotchar;         // 0 for none; compared as a signed byte
  std::int8_t hotpos;   // index of the hot character in text, -1 for none
  const char* message;  // the caller's message, or nullptr
  std::int16_t number;  // 1-based among the selectable items
  LITEITEM* next;       // ring of the selectable items in number order
  LITEITEM* prev;
  LITEITEM* left;  // where each arrow key moves the bar, nullptr for nowhere
  LITEITEM* right;
  LITEITEM* up;
  LITEITEM* down;
};

struct LITEKEY {
  std::int16_t key;
  LITEKEY* next;
};

struct LITEBAR {
  std::uint8_t* saved;  // the screen under the box at build time
  TEXTSTATE state;      // text state at the first display, the box as window
  std::int16_t left, top, right, bottom;
  std::int16_t count;
  LITEITEM* first;
  LITEITEM* current;
  std::int16_t msg_x, msg_y;  // 1-based, relative to the box
  std::uint8_t* image;        // the prepared picture of the menu
  LITEKEY* keys;
  std::uint16_t normal_attr;
  std::uint16_t hot_attr;
  std::uint16_t hilite_attr;
  std::uint16_t unavail_attr;
  std::uint16_t unavail_hilite_attr;
  std::uint16_t msg_attr;
  std::uint16_t flags;  // the option bits
  std::uint8_t fresh;   // 1 when built; bit 0 is cleared when the first run puts the
                        // picture on the screen, so it is shown once per record
};

// Last failure of litebar_alloc: 1 record, 2 saved screen, 3 picture (no memory),
// 4 title placement not 0..3, 5 item node (no memory), 7 no selectable item,
// 8 exit-key node (no memory). Unchanged by a successful build.
extern QORN_API std::int16_t litebarerrno QORN_C_NAME(litebarerrno);

// Called after every keyboard poll of a menu run under MENU_IDLE_HOOK. Null (the start
// value) means no call, so a menu run with the bit and no hook waits for keys as usual.
extern QORN_API void (*_idle_menu)();

// 1 when an item with these flags can be under the bar: MENU_ITEM_SELECTABLE set, or
// MENU_ITEM_UNAVAILABLE set while the option bit MENU_SKIP_UNAVAILABLE is clear; else 0.
// Only the low 8 bits of itemflags count.
QORN_API std::uint8_t isHiliteable(std::uint16_t itemflags, std::uint16_t menuflags);

// Builds a light-bar menu. Every array has n elements, one per item of the caller's list.
// Link values are 0-based positions in the ring of selectable items (-1: no move); hot
// positions index the item text (-1: none); offsets are 0-based from the box's top-left
// cell; messages may be nullptr. frame is an 11-byte frame string (nullptr: blanks).
// Returns nullptr with litebarerrno set on failure, having released all it took.
QORN_API LITEBAR* litebar_alloc(
    std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom, const char* frame,
    const char* title, std::int16_t placement, std::int16_t n, const char* const* texts,
    const std::int16_t* left_links, const std::int16_t* right_links, const std::int16_t* up_links,
    const std::int16_t* down_links, const std::int16_t* hot, const std::uint8_t* item_flags,
    const std::int16_t* x_offsets, const std::int16_t* y_offsets, const char* const* messages,
    std::int16_t msg_x, std::int16_t msg_y, std::int16_t key_count, const std::int16_t* exit_keys,
    std::uint16_t frame_attr, std::uint16_t title_attr, std::uint16_t normal_attr,
    std::uint16_t hot_attr, std::uint16_t hilite_attr, std::uint16_t unavail_attr,
    std::uint16_t unavail_hilite_attr, std::uint16_t text_attr, std::uint16_t msg_attr,
    std::int16_t initial, std::uint16_t flags);

// Runs the menu once: the item number chosen (Enter or hot key), 0 for Escape, or
// 1000 + the key code of an exit key. The caller's window, attribute and cursor come back.
QORN_API std::int16_t litebar_get(LITEBAR* lb);

// Releases the record, its pictures, item and exit-key nodes (not the caller's texts).
QORN_API void litebar_free(LITEBAR* lb);

// Builds with the option bits OR MENU_CLOSE_ALWAYS | MENU_RESTORE_SCREEN | MENU_ANY_CASE
// (0x8024), runs once and releases: the run's result, or -1 when the build fails.
// MENU_FREE_ON_CLOSE in flags is ignored: the menu is released exactly once.
QORN_API std::int16_t menu_litebar(
    std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom, const char* frame,
    const char* title, std::int16_t placement, std::int16_t n, const char* const* texts,
    const std::int16_t* left_links, const std::int16_t* right_links, const std::int16_t* up_links,
    const std::int16_t* down_links, const std::int16_t* hot, const std::uint8_t* item_flags,
    const std::int16_t* x_offsets, const std::int16_t* y_offsets, const char* const* messages,
    std::int16_t msg_x, std::int16_t msg_y, std::int16_t key_count, const std::int16_t* exit_keys,
    std::uint16_t frame_attr, std::uint16_t title_attr, std::uint16_t normal_attr,
    std::uint16_t hot_attr, std::uint16_t hilite_attr, std::uint16_t unavail_attr,
    std::uint16_t unavail_hilite_attr, std::uint16_t text_attr, std::uint16_t msg_attr,
    std::int16_t initial, std::uint16_t flags);

// The following write at box-relative positions, so the box must be the text window (as
// it is during litebar_get).
QORN_API void changelitebar(LITEBAR* lb, LITEITEM* item);  // moves the bar to item
QORN_API void liteunlite(LITEBAR* lb);                     // the current item without the bar
QORN_API void litehilite(LITEBAR* lb);                     // the current item under the bar
// Shows the current item's message; blanks in normal_attr wipe what is left of a message
// oldlen characters long.
QORN_API void litemessage(LITEBAR* lb, std::int16_t oldlen);

// ---------------------------------------------------------------------------------------
// Pop-up menu

struct POPITEM {
  char* text;        // own copy, exactly W - 2 characters (cut or blank-filled) and a 0
  std::int16_t row;  // 1-based interior row
  std::uint8_t flags;
  char hotchar;  // 0 for none; compared as a signed byte
  std::int8_t hotpos;
  std::int16_t number;  // 1-based among the selectable items, top to bottom
  POPITEM* next;        // ring of the selectable items
  POPITEM* prev;
};

struct POPUP {
  std::uint8_t* saved;  // the screen under the box at build time
  TEXTSTATE state;      // text state at the first display, the interior as window
  std::int16_t left, top, right, bottom;
  std::int16_t count;
  POPITEM* first;
  POPITEM* current;
  std::uint8_t* image;
  std::uint16_t normal_attr;
  std::uint16_t hot_attr;
  std::uint16_t hilite_attr;
  std::uint16_t unavail_attr;
  std::uint16_t unavail_hilite_attr;
  std::uint16_t flags;  // the option bits
  std::uint8_t fresh;   // as in LITEBAR: bit 0 set until the picture is first shown
};

// Last failure of popup_alloc: 1 record, 2 saved screen, 3 picture, 5 item node,
// 6 item text copy (no memory), 4 title placement not 0..3, 7 no selectable item.
extern QORN_API std::int16_t popuperrno QORN_C_NAME(popuperrno);

// Builds a pop-up menu with one item per interior row: texts, hot and item_flags have
// H - 2 elements. frame is required. Returns nullptr with popuperrno set on failure,
// having released all it took.
QORN_API POPUP* popup_alloc(std::int16_t left, std::int16_t top, std::int16_t right,
                            std::int16_t bottom, const char* frame, const char* title,
                            std::int16_t placement, const char* const* texts,
                            const std::int16_t* hot, const std::uint8_t* item_flags,
                            std::uint16_t frame_attr, std::uint16_t title_attr,
                            std::uint16_t normal_attr, std::uint16_t hot_attr,
                            std::uint16_t hilite_attr, std::uint16_t unavail_attr,
                            std::uint16_t unavail_hilite_attr, std::uint16_t text_attr,
                            std::int16_t initial, std::uint16_t flags);

// Runs the menu once: the chosen item's number, or 0 for Escape. When the run closes the
// menu the console keeps the text state of the first display (the interior as window);
// otherwise the caller's text state comes back.
QORN_API std::int16_t popup_get(POPUP* pm);

QORN_API void popup_free(POPUP* pm);
// Takes the menu off the screen (the saved screen back), releases it and shows the cursor.
QORN_API void popup_restore(POPUP* pm);
// Despite its name it sets nothing: number when a selectable item has that number, else
// -1. The bar, the record and the screen stay as they are.
QORN_API std::int16_t popup_setcurrent(POPUP* pm, std::int16_t number);

// Builds with the option bits OR MENU_CLOSE_ALWAYS | MENU_RESTORE_SCREEN | MENU_ANY_CASE |
// MENU_WRAP (0x8025), runs once and releases: the run's result, or -1 when the build fails.
// MENU_FREE_ON_CLOSE in flags is ignored: the menu is released exactly once.
QORN_API std::int16_t menu_popup(std::int16_t left, std::int16_t top, std::int16_t right,
                                 std::int16_t bottom, const char* frame, const char* title,
                                 std::int16_t placement, const char* const* texts,
                                 const std::int16_t* hot, const std::uint8_t* item_flags,
                                 std::uint16_t frame_attr, std::uint16_t title_attr,
                                 std::uint16_t normal_attr, std::uint16_t hot_attr,
                                 std::uint16_t hilite_attr, std::uint16_t unavail_attr,
                                 std::uint16_t unavail_hilite_attr, std::uint16_t text_attr,
                                 std::int16_t initial, std::uint16_t flags);

// Interior-relative; the interior must be the text window (as during popup_get).
QORN_API void popunlite(POPUP* pm);  // the current item without the bar
QORN_API void pophilite(POPUP* pm);  // the current item under the bar, across the whole interior

}  // namespace qorn
