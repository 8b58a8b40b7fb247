// DOS and BIOS services under the C names: the interrupt call, low memory, the clock, the
// disk transfer area, allocation information, delay and bioskey.
#include <qorn/pc/bios.h>
#include <qorn/pc/conio.h>
#include <qorn/pc/dos.h>

#include <cstddef>

#include "porting.h"

// Every reinterpret_cast below relies on these checks that the C records and the library's records
// have the same sizes.
static_assert(sizeof(REGS) == sizeof(qorn::pc::REGS));
static_assert(sizeof(SREGS) == sizeof(qorn::pc::SREGS));
// The segment registers' base must also sit at the same offset, since int86x hands SREGS on by
// pointer.
static_assert(offsetof(SREGS, es_base) == offsetof(qorn::pc::SREGS, es_base));
static_assert(sizeof(date) == sizeof(qorn::pc::date));
static_assert(sizeof(struct time) == sizeof(qorn::pc::time));
static_assert(sizeof(fatinfo) == sizeof(qorn::pc::fatinfo));

extern "C" {

// The in and out pointers are recast as they are, so both may name the same record.
int qorn_int86(int intno, REGS* in, REGS* out) {
  return qorn::pc::int86(intno, reinterpret_cast<qorn::pc::REGS*>(in),
                         reinterpret_cast<qorn::pc::REGS*>(out));
}
int qorn_int86x(int intno, REGS* in, REGS* out, SREGS* segs) {
  return qorn::pc::int86x(intno, reinterpret_cast<qorn::pc::REGS*>(in),
                          reinterpret_cast<qorn::pc::REGS*>(out),
                          reinterpret_cast<qorn::pc::SREGS*>(segs));
}

// The segment and offset are cut to 16 bits, so a segment of 0x10000 reads segment 0. The word
// read is taken as signed, so 0xFFFF comes back as -1, as a PC int would show it.
int qorn_peek(unsigned segment, unsigned offset) {
  return static_cast<std::int16_t>(
      qorn::pc::peek(static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset)));
}
// The byte is returned as char, whose signedness depends on the platform.
char qorn_peekb(unsigned segment, unsigned offset) {
  return static_cast<char>(
      qorn::pc::peekb(static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset)));
}
// The value is cut to 16 bits, so -1 stores 0xFFFF.
void qorn_poke(unsigned segment, unsigned offset, int value) {
  qorn::pc::poke(static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset),
                 static_cast<std::uint16_t>(value));
}
void qorn_pokeb(unsigned segment, unsigned offset, char value) {
  qorn::pc::pokeb(static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset),
                  static_cast<std::uint8_t>(value));
}

// A null record is ignored; the library is not called.
void qorn_getdate(date* d) {
  if (d) qorn::pc::getdate(reinterpret_cast<qorn::pc::date*>(d));
}
// A null record is ignored, as in qorn_getdate.
void qorn_gettime(struct time* t) {
  if (t) qorn::pc::gettime(reinterpret_cast<qorn::pc::time*>(t));
}
void qorn_delay(unsigned milliseconds) {
  qorn::pc::delay(milliseconds);
}

char* qorn_getdta(void) {
  return qorn::pc::getdta();
}
void qorn_setdta(char* dta) {
  qorn::pc::setdta(dta);
}

// The record is recast to the library's fatinfo, whose size is checked above.
void qorn_getfat(unsigned char drive, fatinfo* dtable) {
  qorn::pc::getfat(drive, reinterpret_cast<qorn::pc::fatinfo*>(dtable));
}

// The command goes to the library unchanged, and so does the key word it returns.
int qorn_bioskey(int cmd) {
  return qorn::pc::bioskey(cmd);
}

}  // extern "C"
