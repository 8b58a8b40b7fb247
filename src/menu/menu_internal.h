// The menus' tools below their one engine (menu_engine.h): building pictures,
// writing in the text window without scrolling, waiting for a key, and the allocation seam
// the tests use.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qorn::menu_detail {

// A picture of w x h cells (character, attribute) in row order. Every write is clipped to
// it, so a caller's oversized title or text can never reach past the block.
struct Picture {
  std::uint8_t* cells;
  int w;
  int h;
};

// Bytes of a w x h picture; at least 1, so a degenerate box still gets a real block.
std::size_t picture_bytes(int w, int h);
void picture_put(const Picture& pic, long index, char c, std::uint8_t attr);
// Writes text from cell index on, running on into the following rows; the character at
// hotpos (when it is an index of the text) gets hot_attr.
void picture_text(const Picture& pic, long index, const char* text, std::uint8_t attr, long hotpos,
                  std::uint8_t hot_attr);
// Writes exactly width cells from cell index on: text cut to width or filled up with
// blanks in attr, the character at hotpos (when it is an index of the text) in hot_attr.
void picture_row(const Picture& pic, long index, const char* text, long width, std::uint8_t attr,
                 long hotpos, std::uint8_t hot_attr);

// A framed box: the top row (corner, edge with the title between its marks when placement
// is 1..3, corner; whatever would fall on or past the right corner is dropped), the sides
// around blank interior rows, and the bottom row. Every frame cell after the top-left
// corner is in edge_attr. false when the placement is not 0..3.
bool picture_frame(const Picture& pic, const char* frame, const char* title, std::int16_t placement,
                   std::uint8_t corner_attr, std::uint8_t edge_attr, std::uint8_t title_attr,
                   std::uint8_t interior_attr);

// Writes text at 1-based window position (x, y), treating the window as one run of cells,
// in attr with the character at hotpos in hot_attr, followed by pad blanks in pad_attr.
// Nothing is written before the window's first cell or past its last, and the last cell
// is written in place, so the window never scrolls. The cursor is first put at (x, y)
// (when that cell is in the window) and attr set, even when nothing is written. Leaves the
// attribute at the last one used.
void window_write(std::int16_t x, std::int16_t y, const char* text, std::uint8_t attr, long hotpos,
                  std::uint8_t hot_attr, long pad, std::uint8_t pad_attr);

// Polls the key reader that the option bits choose (MENU_ANY_CASE, MENU_DESQVIEW), calling
// _idle_menu after every poll under MENU_IDLE_HOOK, until a key comes.
std::int16_t wait_key(std::uint16_t flags);

// An exit key as the key read is compared with it: through tocapkey under MENU_ANY_CASE.
std::int16_t fold_key(std::int16_t key, std::uint16_t flags);
// A hot character as the key read is compared with it: a signed byte widened to 16 bits
// (so 128 and above match no key), through tocapkey under MENU_ANY_CASE.
std::int16_t hot_char_key(char hotchar, std::uint16_t flags);

// Zero-filled allocation that the tests can make fail.
void* menu_calloc(std::size_t bytes);

}  // namespace qorn::menu_detail

namespace qorn::menu_testing {

// Makes the nth zero-filled allocation of the menu builders from now on fail (1 = the
// next one); 0 turns failures off. Returns how many allocations were made since the last
// call, so a test can learn how many a build needs.
int fail_allocation(int nth);

}  // namespace qorn::menu_testing
