// The cursor, the console's text state and the key readers under the C names.
#include <qorn/console.h>

#include "porting.h"

extern "C" {

// The cursor word comes back from the library unchanged, widened to unsigned.
unsigned qorn_getcursor(void) {
  return qorn::getcursor();
}
void qorn_cursor_on(void) {
  qorn::cursor_on();
}
void qorn_cursor_off(void) {
  qorn::cursor_off();
}
void qorn_gotohv(int h, int v) {
  // Both coordinates are cut to 16 bits before the call, so a column of 65537 reaches the library
  // as 1.
  qorn::gotohv(static_cast<std::int16_t>(h), static_cast<std::int16_t>(v));
}
void qorn_settextinfo(const TEXTSTATE* ts) {
  qorn::settextinfo(reinterpret_cast<const qorn::TEXTSTATE*>(ts));
}

// The wait flag is cut to 8 bits, so 256 arrives as 0 and 257 as 1; only the low byte decides.
int qorn_inkey(int wait) {
  return qorn::inkey(static_cast<std::uint8_t>(wait));
}
int qorn_inkeyc(int wait) {
  return qorn::inkeyc(static_cast<std::uint8_t>(wait));
}
int qorn_inkeydv(int wait) {
  return qorn::inkeydv(static_cast<std::uint8_t>(wait));
}
int qorn_inkeycdv(int wait) {
  return qorn::inkeycdv(static_cast<std::uint8_t>(wait));
}
// The key is cut to 16 bits, as the PC's int held it.
int qorn_tocapkey(int key) {
  return qorn::tocapkey(static_cast<std::int16_t>(key));
}
void qorn_DESQpause(void) {
  qorn::DESQpause();
}

}  // extern "C"
