/* menus.c: a pop-up menu, then a light-bar menu, as a 1989 program built them: int and char
   arrays, an idle hook of its own, each choice printed with printf at the bottom right. */
#include <conio.h>
#include <stdio.h>

#include "qorn.h"

static char frame[11] = {'\xC9', '\xCD', '\xBB', '\xBA', '\xBC', '\xCD',
                         '\xC8', '\xBA', '\0',   '\xB9', '\xCC'};
static const char* texts[7] = {"", " Xmodem", " Ymodem", " Zmodem", " Disabled", " Other", ""};
static int hot[7] = {-1, 1, 1, 1, -1, -1, -1};
static char menuflags[7] = {MENU_ITEM_PLAIN,      MENU_ITEM_SELECTABLE,  MENU_ITEM_SELECTABLE,
                            MENU_ITEM_SELECTABLE, MENU_ITEM_UNAVAILABLE, MENU_ITEM_SELECTABLE,
                            MENU_ITEM_PLAIN};

static const char* bar_texts[3] = {"Dial", "Add", "Kill"};
static int left_links[3] = {2, 0, 1};
static int right_links[3] = {1, 2, 0};
static int no_links[3] = {-1, -1, -1};
static int bar_hot[3] = {0, 0, 0};
static char bar_flags[3] = {MENU_ITEM_SELECTABLE, MENU_ITEM_SELECTABLE, MENU_ITEM_SELECTABLE};
static int x_offsets[3] = {1, 7, 12};
static int y_offsets[3] = {1, 1, 1};
static int exitkeys[2] = {256 + 0x10, 256 + 0x3B}; /* Alt-Q, F1 */

static long idle_polls = 0;
static int count_idle(void) {
  ++idle_polls;
  return 0;
}

int main(void) {
  POPUP* menu;
  int k;
  _idle_menu = count_idle;
  menu = popup_alloc(8, 4, 25, 12, frame, "Upload", 2, texts, hot, menuflags, 0x1F, 0x0C, 0x0E,
                     0x0C, 0x79, 0x03, 0x30, 0x0A, 1,
                     MENU_WRAP | MENU_SKIP_UNAVAILABLE | MENU_RESTORE_SCREEN | MENU_ANY_CASE |
                         MENU_CLOSE_ON_ESCAPE | MENU_IDLE_HOOK);
  if (menu == NULL) {
    cprintf("menu == NULL  (popuperrno = %d)", popuperrno);
    return 1;
  }
  do {
    k = popup_get(menu);
    gotohv(60, 22);
    printf("k = %2d", k); /* DOS's standard output: on the screen at the cursor */
  } while (k != 0);
  popup_free(menu);
  window(1, 1, 80, 25); /* the run that closed the menu left its interior as the window */

  k = menu_litebar(1, 15, 20, 17, frame1, "Bar", 0, 3, bar_texts, left_links, right_links, no_links,
                   no_links, bar_hot, bar_flags, x_offsets, y_offsets, NULL, 0, 0, 2, exitkeys,
                   0x07, 0x07, 0x07, 0x0F, 0x70, 0x08, 0x08, 0x07, 0x07, 0, MENU_IDLE_HOOK);
  gotohv(0, 22);
  cprintf("bar = %d idle %s", k, idle_polls > 0 ? "yes" : "no");
  return 0;
}
