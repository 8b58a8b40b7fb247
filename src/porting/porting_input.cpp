// Keyboard state, cursor shapes, the bell, the string helpers and the field editor under
// the C names; the program's idle hook of type int (void) called from the library's own.
#include <qorn/input.h>

#include "porting.h"

extern "C" {
QORN_API int (*qorn__idle_get)(void) = nullptr;
}

namespace {

void call_idle_get() {
  if (qorn__idle_get) qorn__idle_get();
}

std::int16_t i16(int value) {
  return static_cast<std::int16_t>(value);
}

}  // namespace

extern "C" {

void qorn_InsLock(int on) {
  qorn::InsLock(on);
}
void qorn_CapsLock(int on) {
  qorn::CapsLock(on);
}
void qorn_NumLock(int on) {
  qorn::NumLock(on);
}
void qorn_ScrollLock(int on) {
  qorn::ScrollLock(on);
}
void qorn_keyclick(int on) {
  qorn::keyclick(on);
}
void qorn_initkeyvars(void) {
  qorn::initkeyvars();
}
void qorn_setcursor(unsigned shape) {
  qorn::setcursor(static_cast<std::uint16_t>(shape));
}
void qorn_cursor_flip(unsigned first, unsigned second) {
  qorn::cursor_flip(static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(second));
}
void qorn_beep(void) {
  qorn::beep();
}

char* qorn_strfill(char* s, int c, int n) {
  return qorn::strfill(s, static_cast<char>(c), i16(n));
}
char* qorn_strshleft(char* s, int n) {
  return qorn::strshleft(s, i16(n));
}
char* qorn_strshright(char* s, int n) {
  return qorn::strshright(s, i16(n));
}
char* qorn_ltrim(char* s) {
  return qorn::ltrim(s);
}
char* qorn_rtrim(char* s) {
  return qorn::rtrim(s);
}

unsigned char qorn_isdate(int c) {
  return qorn::isdate(c);
}
unsigned char qorn_ispathname(int c) {
  return qorn::ispathname(c);
}
unsigned char qorn_isfilename(int c) {
  return qorn::isfilename(c);
}

int qorn_getget(int column, int row, char* field, int width, const char* picture, int nexits,
                const int* exits, int options) {
  std::vector<std::int16_t> exits16 = qorn::porting::narrow16(exits, i16(nexits));
  // The library's hook follows the program's, set or cleared since the last edit.
  qorn::_idle_get = qorn__idle_get ? call_idle_get : nullptr;
  return qorn::getget(i16(column), i16(row), field, i16(width), picture, i16(nexits),
                      qorn::porting::data_or_null(exits, exits16), i16(options));
}

}  // extern "C"
