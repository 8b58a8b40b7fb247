// The light-bar and pop-up menus under the C names: the manual's int arrays narrowed to the
// library's 16-bit ones, and the program's idle hook of type int (void) called from the
// library's own hook.
#include <qorn/menu.h>

#include <cstddef>

#include "porting.h"

// The C structures must have the library's size and the same offsets for these fields, because
// handles and items cross only by reinterpret_cast; if either layout changes, the build stops here
// instead of fields shifting at run time.
static_assert(sizeof(LITEITEM) == sizeof(qorn::LITEITEM));
static_assert(offsetof(LITEITEM, down) == offsetof(qorn::LITEITEM, down));
static_assert(sizeof(LITEBAR) == sizeof(qorn::LITEBAR));
static_assert(offsetof(LITEBAR, fresh) == offsetof(qorn::LITEBAR, fresh));
static_assert(offsetof(LITEBAR, keys) == offsetof(qorn::LITEBAR, keys));
static_assert(sizeof(LITEKEY) == sizeof(qorn::LITEKEY));
static_assert(sizeof(POPITEM) == sizeof(qorn::POPITEM));
static_assert(offsetof(POPITEM, prev) == offsetof(qorn::POPITEM, prev));
static_assert(sizeof(POPUP) == sizeof(qorn::POPUP));
static_assert(offsetof(POPUP, fresh) == offsetof(qorn::POPUP, fresh));

extern "C" {
// The program's idle hook, null until the program sets it. It is read again before each menu run,
// so setting or clearing it between runs takes effect on the next get or menu call.
QORN_API int (*qorn__idle_menu)(void) = nullptr;
}

namespace {

using qorn::porting::data_or_null;
using qorn::porting::narrow16;

// Reinterprets the program's handle as the library's, which the layout checks above allow; the
// allocation wrappers cast the other way.
qorn::LITEBAR* lib(LITEBAR* lb) {
  return reinterpret_cast<qorn::LITEBAR*>(lb);
}
qorn::POPUP* lib(POPUP* pm) {
  return reinterpret_cast<qorn::POPUP*>(pm);
}
// Item flags go over as the same bytes, only viewed as unsigned.
const std::uint8_t* bytes(const char* flags) {
  return reinterpret_cast<const std::uint8_t*>(flags);
}
const char* const* texts_of(const char* const* texts) {
  return texts;
}
// Keeps the low 16 bits, so 70000 becomes 4464; attributes and flag words pass through this.
std::uint16_t u16(int value) {
  return static_cast<std::uint16_t>(value);
}
// Keeps the low 16 bits as a signed value: 40000 becomes -25536 and 65537 becomes 1.
std::int16_t i16(int value) {
  return static_cast<std::int16_t>(value);
}

// Fits the program's int-returning hook to the library's hook and drops its result; the pointer is
// tested on every call, so a hook cleared while a menu runs is skipped.
void call_idle_menu() {
  if (qorn__idle_menu) qorn__idle_menu();
}

// The library's hook follows the program's, set or cleared since the last run.
void follow_idle_menu() {
  // A null program hook leaves the library with no hook at all, not a wrapper that does nothing.
  qorn::_idle_menu = qorn__idle_menu ? call_idle_menu : nullptr;
}

// One light-bar call with every int array narrowed: build alone (run false) or
// menu_litebar's build, run and release.
struct LitebarArrays {
  // Narrowed copies of the program's arrays; they are destroyed when the wrapper returns, so
  // pointers into them hold only for the length of the library call.
  std::vector<std::int16_t> left, right, up, down, hot, x, y, keys;
  std::vector<const char*> no_messages;  // for a null message array: no item has one
  // Each item array is narrowed to n entries and the exit keys to key_count; no_messages gets n
  // nulls, and a count of zero or less gives it no entries instead of a negative size turned into
  // a huge one.
  LitebarArrays(int n, const int* l, const int* r, const int* u, const int* d, const int* h,
                const int* xs, const int* ys, int key_count, const int* exit_keys)
      : left(narrow16(l, n)),
        right(narrow16(r, n)),
        up(narrow16(u, n)),
        down(narrow16(d, n)),
        hot(narrow16(h, n)),
        x(narrow16(xs, n)),
        y(narrow16(ys, n)),
        keys(narrow16(exit_keys, key_count)),
        no_messages(static_cast<std::size_t>(n > 0 ? n : 0), nullptr) {}
  // A null message array becomes one null per item, so the library is given an array to index; a
  // given array is used as it stands.
  const char* const* messages(const char* const* given) const {
    return given ? given : no_messages.data();
  }
};

}  // namespace

extern "C" {

// Both flag words are cut to 16 bits before the test.
unsigned char qorn_isHiliteable(int itemflags, int menuflags) {
  return qorn::isHiliteable(u16(itemflags), u16(menuflags));
}

LITEBAR* qorn_litebar_alloc(int left, int top, int right, int bottom, const char* frame,
                            const char* title, int placement, int n, QORN_DOS_TEXTS texts,
                            const int* left_links, const int* right_links, const int* up_links,
                            const int* down_links, const int* hot, const char* item_flags,
                            const int* x_offsets, const int* y_offsets, QORN_DOS_TEXTS messages,
                            int msg_x, int msg_y, int key_count, const int* exit_keys,
                            int frame_attr, int title_attr, int normal_attr, int hot_attr,
                            int hilite_attr, int unavail_attr, int unavail_hilite_attr,
                            int text_attr, int msg_attr, int initial, int flags) {
  // The count is n cut to 16 bits, the same number the library is given, so the arrays are
  // narrowed to exactly as many entries as it has items; n of 65537 gives 1.
  int count = i16(n);
  LitebarArrays a(count, left_links, right_links, up_links, down_links, hot, x_offsets, y_offsets,
                  i16(key_count), exit_keys);
  // The library's handle is returned reinterpreted as the program's type, the reverse of lib().
  return reinterpret_cast<LITEBAR*>(qorn::litebar_alloc(
      i16(left), i16(top), i16(right), i16(bottom), frame, title, i16(placement), i16(n),
      texts_of(texts), data_or_null(left_links, a.left), data_or_null(right_links, a.right),
      data_or_null(up_links, a.up), data_or_null(down_links, a.down), data_or_null(hot, a.hot),
      bytes(item_flags), data_or_null(x_offsets, a.x), data_or_null(y_offsets, a.y),
      a.messages(texts_of(messages)), i16(msg_x), i16(msg_y), i16(key_count),
      data_or_null(exit_keys, a.keys), u16(frame_attr), u16(title_attr), u16(normal_attr),
      u16(hot_attr), u16(hilite_attr), u16(unavail_attr), u16(unavail_hilite_attr), u16(text_attr),
      u16(msg_attr), i16(initial), u16(flags)));
}

// The hook is synced before the run, so the menu sees the program's current hook.
int qorn_litebar_get(LITEBAR* lb) {
  follow_idle_menu();
  return qorn::litebar_get(lib(lb));
}
void qorn_litebar_free(LITEBAR* lb) {
  qorn::litebar_free(lib(lb));
}

// The same narrowing as qorn_litebar_alloc, but one library call builds, runs and releases the
// bar, so only the library's result comes back.
int qorn_menu_litebar(int left, int top, int right, int bottom, const char* frame,
                      const char* title, int placement, int n, QORN_DOS_TEXTS texts,
                      const int* left_links, const int* right_links, const int* up_links,
                      const int* down_links, const int* hot, const char* item_flags,
                      const int* x_offsets, const int* y_offsets, QORN_DOS_TEXTS messages,
                      int msg_x, int msg_y, int key_count, const int* exit_keys, int frame_attr,
                      int title_attr, int normal_attr, int hot_attr, int hilite_attr,
                      int unavail_attr, int unavail_hilite_attr, int text_attr, int msg_attr,
                      int initial, int flags) {
  int count = i16(n);
  LitebarArrays a(count, left_links, right_links, up_links, down_links, hot, x_offsets, y_offsets,
                  i16(key_count), exit_keys);
  // The hook is synced after the arrays are narrowed, just before the run.
  follow_idle_menu();
  return qorn::menu_litebar(
      i16(left), i16(top), i16(right), i16(bottom), frame, title, i16(placement), i16(n),
      texts_of(texts), data_or_null(left_links, a.left), data_or_null(right_links, a.right),
      data_or_null(up_links, a.up), data_or_null(down_links, a.down), data_or_null(hot, a.hot),
      bytes(item_flags), data_or_null(x_offsets, a.x), data_or_null(y_offsets, a.y),
      a.messages(texts_of(messages)), i16(msg_x), i16(msg_y), i16(key_count),
      data_or_null(exit_keys, a.keys), u16(frame_attr), u16(title_attr), u16(normal_attr),
      u16(hot_attr), u16(hilite_attr), u16(unavail_attr), u16(unavail_hilite_attr), u16(text_attr),
      u16(msg_attr), i16(initial), u16(flags));
}

// The item crosses by cast as well; its size and the offset of down are checked above.
void qorn_changelitebar(LITEBAR* lb, LITEITEM* item) {
  qorn::changelitebar(lib(lb), reinterpret_cast<qorn::LITEITEM*>(item));
}
void qorn_liteunlite(LITEBAR* lb) {
  qorn::liteunlite(lib(lb));
}
void qorn_litehilite(LITEBAR* lb) {
  qorn::litehilite(lib(lb));
}
void qorn_litemessage(LITEBAR* lb, int oldlen) {
  qorn::litemessage(lib(lb), i16(oldlen));
}

POPUP* qorn_popup_alloc(int left, int top, int right, int bottom, const char* frame,
                        const char* title, int placement, QORN_DOS_TEXTS texts, const int* hot,
                        const char* item_flags, int frame_attr, int title_attr, int normal_attr,
                        int hot_attr, int hilite_attr, int unavail_attr, int unavail_hilite_attr,
                        int text_attr, int initial, int flags) {
  // One item per interior row.
  int rows = i16(bottom) - i16(top) - 1;
  // The pop-up has no item count, so the hot array is narrowed to the rows between the frame
  // lines: top 5 and bottom 10 give 4 entries.
  std::vector<std::int16_t> hot16 = narrow16(hot, rows);
  return reinterpret_cast<POPUP*>(qorn::popup_alloc(
      i16(left), i16(top), i16(right), i16(bottom), frame, title, i16(placement), texts_of(texts),
      data_or_null(hot, hot16), bytes(item_flags), u16(frame_attr), u16(title_attr),
      u16(normal_attr), u16(hot_attr), u16(hilite_attr), u16(unavail_attr),
      u16(unavail_hilite_attr), u16(text_attr), i16(initial), u16(flags)));
}

// Synced before the run, as for the light bar.
int qorn_popup_get(POPUP* pm) {
  follow_idle_menu();
  return qorn::popup_get(lib(pm));
}
void qorn_popup_free(POPUP* pm) {
  qorn::popup_free(lib(pm));
}
void qorn_popup_restore(POPUP* pm) {
  qorn::popup_restore(lib(pm));
}
// number is cut to 16 bits; the library's result is widened back to int.
int qorn_popup_setcurrent(POPUP* pm, int number) {
  return qorn::popup_setcurrent(lib(pm), i16(number));
}

int qorn_menu_popup(int left, int top, int right, int bottom, const char* frame, const char* title,
                    int placement, QORN_DOS_TEXTS texts, const int* hot, const char* item_flags,
                    int frame_attr, int title_attr, int normal_attr, int hot_attr, int hilite_attr,
                    int unavail_attr, int unavail_hilite_attr, int text_attr, int initial,
                    int flags) {
  // The same row count as qorn_popup_alloc, found from the frame.
  int rows = i16(bottom) - i16(top) - 1;
  std::vector<std::int16_t> hot16 = narrow16(hot, rows);
  // Synced just before the library runs the pop-up.
  follow_idle_menu();
  return qorn::menu_popup(i16(left), i16(top), i16(right), i16(bottom), frame, title,
                          i16(placement), texts_of(texts), data_or_null(hot, hot16),
                          bytes(item_flags), u16(frame_attr), u16(title_attr), u16(normal_attr),
                          u16(hot_attr), u16(hilite_attr), u16(unavail_attr),
                          u16(unavail_hilite_attr), u16(text_attr), i16(initial), u16(flags));
}

void qorn_popunlite(POPUP* pm) {
  qorn::popunlite(lib(pm));
}
void qorn_pophilite(POPUP* pm) {
  qorn::pophilite(lib(pm));
}

}  // extern "C"
