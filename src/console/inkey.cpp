// The key readers: one algorithm, upper-casing and multitasker pause as variants.
#include <qorn/console.h>
#include <qorn/keys.h>

namespace qorn {
namespace {

// Only a..z change: the PC's upper-casing knows nothing of the host's locale, so a byte
// above 127 (a code-page-437 letter) stays as it came whatever locale the program set.
int ascii_upper(int c) {
  return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

std::int16_t read_key(std::uint8_t wait, bool upper, bool pause) {
  // One keyboard call a poll that finds nothing; a wait is service 00h's own, unless the
  // multitasker is to be given the time between polls.
  if (!wait) {
    if (!pc::bioskey(1)) return 0;
  } else if (pause && _dvmajor) {
    while (!pc::bioskey(1)) DESQpause();
  }
  int word = pc::bioskey(0);
  int c = word & 0xFF;
  if (c != 0) return static_cast<std::int16_t>(upper ? ascii_upper(c) : c);
  return keys::code(static_cast<std::uint16_t>(word));
}

}  // namespace

std::int16_t inkey(std::uint8_t wait) {
  return read_key(wait, false, false);
}
std::int16_t inkeyc(std::uint8_t wait) {
  return read_key(wait, true, false);
}
std::int16_t inkeydv(std::uint8_t wait) {
  return read_key(wait, false, true);
}
std::int16_t inkeycdv(std::uint8_t wait) {
  return read_key(wait, true, true);
}

std::int16_t tocapkey(std::int16_t key) {
  if ((key & 0xFF00) != 0) return key;
  return static_cast<std::int16_t>(ascii_upper(key));
}

}  // namespace qorn
