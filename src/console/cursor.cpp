// The hardware cursor's shape and visibility through the video BIOS.
#include <qorn/console.h>
#include <qorn/pc/bios.h>

namespace qorn {
namespace {

// Reads the shown video page from the BIOS data area; services 02h and 03h act on the page passed
// in BH, so the cursor follows whichever page is displayed.
std::uint8_t active_page() {
  return pc::peekb(pc::bios_segment, pc::bda_active_page);
}

void set_shape(std::uint16_t shape) {
  pc::REGS regs{};
  regs.h.ah = 0x01;
  regs.x.cx = shape;
  pc::int86(0x10, &regs, &regs);
}

}  // namespace

// Service 03h returns the cursor shape in CX; the position it also returns in DX is dropped.
std::uint16_t getcursor() {
  pc::REGS regs{};
  regs.h.ah = 0x03;
  regs.h.bh = active_page();
  pc::int86(0x10, &regs, &regs);
  return regs.x.cx;
}

// Bit 13 of the shape hides the cursor, so clearing it here or setting it in cursor_off leaves the
// scan lines unchanged.
void cursor_on() {
  set_shape(getcursor() & 0xDFFF);
}

void cursor_off() {
  set_shape(getcursor() | 0x2000);
}

void gotohv(std::int16_t h, std::int16_t v) {
  pc::REGS regs{};
  regs.h.ah = 0x02;
  regs.h.bh = active_page();
  regs.h.dl = static_cast<std::uint8_t>(h);
  regs.h.dh = static_cast<std::uint8_t>(v);
  pc::int86(0x10, &regs, &regs);
}

}  // namespace qorn
