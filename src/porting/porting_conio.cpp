// The console library and the DOS keyboard calls (kbhit, getch, getche) under the C names.
#include <qorn/pc/conio.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "porting.h"

static_assert(sizeof(text_info) == sizeof(qorn::pc::text_info));

namespace {

// The scan code that getch gives at its next call, after the 0 of a key without a character.
int pending_scan = -1;

}  // namespace

extern "C" {

void qorn_gettextinfo(text_info* r) {
  qorn::pc::gettextinfo(reinterpret_cast<qorn::pc::text_info*>(r));
}
void qorn_textmode(int newmode) {
  qorn::pc::textmode(newmode);
}
void qorn_window(int left, int top, int right, int bottom) {
  qorn::pc::window(left, top, right, bottom);
}
void qorn_textattr(int newattr) {
  qorn::pc::textattr(newattr);
}
void qorn_textcolor(int newcolor) {
  qorn::pc::textcolor(newcolor);
}
void qorn_textbackground(int newcolor) {
  qorn::pc::textbackground(newcolor);
}
void qorn_gotoxy(int x, int y) {
  qorn::pc::gotoxy(x, y);
}
int qorn_wherex(void) {
  return qorn::pc::wherex();
}
int qorn_wherey(void) {
  return qorn::pc::wherey();
}
int qorn_putch(int c) {
  return qorn::pc::putch(c);
}
int qorn_cputs(const char* s) {
  return qorn::pc::cputs(s);
}

int qorn_cprintf(const char* format, ...) {
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  if (length < 0) {
    va_end(again);
    return -1;
  }
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  // Character by character, so that a %c of 0 is written as well.
  for (int i = 0; i < length; ++i) qorn::pc::putch(static_cast<unsigned char>(text[i]));
  return length;
}

void qorn_clrscr(void) {
  qorn::pc::clrscr();
}
void qorn_clreol(void) {
  qorn::pc::clreol();
}
int qorn_gettext(int left, int top, int right, int bottom, void* destin) {
  return qorn::pc::gettext(left, top, right, bottom, destin);
}
int qorn_puttext(int left, int top, int right, int bottom, const void* source) {
  return qorn::pc::puttext(left, top, right, bottom, source);
}

int qorn_kbhit(void) {
  return pending_scan >= 0 || qorn::pc::bioskey(1) != 0;
}

int qorn_getch(void) {
  if (pending_scan >= 0) {
    int scan = pending_scan;
    pending_scan = -1;
    return scan;
  }
  int word = qorn::pc::bioskey(0);
  int character = word & 0xFF;
  if (character == 0 && word != 0) pending_scan = (word >> 8) & 0xFF;
  return character;
}

int qorn_getche(void) {
  bool second_half = pending_scan >= 0;
  int c = qorn_getch();
  // A key without a character echoes nothing, neither its 0 nor its scan code.
  if (!second_half && pending_scan < 0) qorn::pc::putch(c);
  return c;
}

}  // extern "C"
