// The one engine behind both menus, the light bar (LITEBAR) and the pop-up (POPUP).
//
// The two records keep the field names their callers know, so the engine is written once
// over either record type. Where the two menus behave differently the code says so at
// that point, under `if constexpr (is_popup<Menu>)` or in a pair of overloads side by side,
// each with its reason. What differs:
// - the frame: without a title the light bar draws its frame in the interior's colour
//   (only the top-left corner keeps frame_attr); the pop-up's frame is in frame_attr always;
// - the items: light-bar items stand where the caller puts them and point at the caller's
//   texts, with an optional message each; a pop-up item fills its interior row with its
//   own copy of its text, cut or blank-filled to the interior's width;
// - the text window while running: the light bar's whole box, the pop-up's interior;
// - the keys that move the bar: the light bar follows its items' links with the four
//   arrows; the pop-up walks its ring with Up and Down (wrapping only under MENU_WRAP),
//   Home and End;
// - exit keys: the light bar's only;
// - a close leaves the light bar's caller its own text state, the pop-up's caller the
//   state of the first display.
#pragma once

#include <cstdint>
#include <type_traits>

#include <qorn/menu.h>

#include "menu/menu_internal.h"

namespace qorn::menu_detail {

template <class Menu>
inline constexpr bool is_popup = std::is_same_v<Menu, POPUP>;

// LITEITEM for a LITEBAR, POPITEM for a POPUP.
template <class Menu>
using ItemOf = std::remove_pointer_t<decltype(Menu::first)>;

// Bit 0 of a record's `fresh`: set by the build, cleared once the picture is on the screen.
inline constexpr std::uint8_t picture_not_shown = 0x01;

// ---------------------------------------------------------------------------------------
// Building

struct Box {
  std::int16_t left, top, right, bottom;
};

// The colours an item's text is drawn in. text_attr (plain-text items) is used only while
// building, so the records do not keep it.
struct ItemColours {
  std::uint16_t normal, hot, hilite, unavail, unavail_hilite, text;
};

// A new zero-filled record with both pictures, the screen under the box copied into
// `saved`, the box, colours and option bits stored, no items, the picture not yet shown.
// On running out of memory: nullptr, everything released and the menu's error variable
// set (1 the record, 2 the saved screen, 3 the picture).
template <class Menu>
Menu* new_menu(const Box& box, const ItemColours& colours, std::uint16_t flags);

// Releases m (which may be half built, or nullptr), sets the menu's error variable
// (litebarerrno or popuperrno) to code and returns nullptr, for the builder to return.
template <class Menu>
Menu* build_failure(Menu* m, std::int16_t code);

// The prepared picture of m, to draw into while building.
template <class Menu>
Picture menu_picture(const Menu& m) {
  return Picture{m.image, m.right - m.left + 1, m.bottom - m.top + 1};
}

// What one entry of the caller's list becomes: its node when it is selectable (nullptr for
// plain text), and how its text is drawn in the prepared picture.
template <class Menu>
struct Entry {
  ItemOf<Menu>* node;
  std::uint8_t attr;  // the colour of the entry's text
  long hotpos;        // the index drawn in the hot colour; -1 for none
};

// Turns one entry of the caller's list into `entry`. A selectable entry (isHiliteable)
// gets a node appended to m's ring, numbered after the last, with its flags and hot
// character; it becomes current when its number is `initial`. The ring stays closed all
// through the build, so a half-built record is released like a whole one. false when
// there is no memory for the node.
template <class Menu>
bool add_entry(Menu* m, const ItemColours& colours, std::uint8_t item_flags, const char* text,
               std::int16_t hot, std::int16_t initial, Entry<Menu>& entry);

// After the last entry: false when no entry was selectable; otherwise the bar goes on the
// first item unless an item had the initial number.
template <class Menu>
bool finish_items(Menu* m);

// ---------------------------------------------------------------------------------------
// Drawing and releasing

// Redraws the current item, under the bar or not, at its place in the text window (the
// light bar's box or the pop-up's interior, as while the menu runs).
template <class Menu>
void draw_current(Menu* m, bool under_bar);

// Takes the bar off the current item and puts it on `to`; the light bar also shows the new
// item's message.
template <class Menu>
void move_bar(Menu* m, ItemOf<Menu>* to);

// Releases the record, its pictures and all its items (and, for the light bar, its exit
// keys); never the caller's texts. Does nothing for nullptr.
template <class Menu>
void free_menu(Menu* m);

}  // namespace qorn::menu_detail
