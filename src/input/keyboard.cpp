// Lock keys in the BIOS keyboard flag byte, the key click and the editor's cursor shapes.
#include <qorn/input.h>
#include <qorn/pc/bios.h>

namespace qorn {
namespace {

void set_flag(int on, std::uint8_t bit) {
  std::uint8_t flags = pc::peekb(pc::bios_segment, pc::bda_shift_flags);
  flags = static_cast<std::uint8_t>(on) != 0 ? flags | bit : flags & ~bit;
  pc::pokeb(pc::bios_segment, pc::bda_shift_flags, flags);
}

}  // namespace

void InsLock(int on) {
  set_flag(on, 0x80);
}
void CapsLock(int on) {
  set_flag(on, 0x40);
}
void NumLock(int on) {
  set_flag(on, 0x20);
}
void ScrollLock(int on) {
  set_flag(on, 0x10);
}

void keyclick(int on) {
  pc::REGS regs{};
  regs.h.ah = 0x04;
  regs.h.al = static_cast<std::uint8_t>(on) != 0 ? 1 : 0;
  pc::int86(0x16, &regs, &regs);
}

void initkeyvars() {
  bool monochrome = pc::peekb(pc::bios_segment, pc::bda_video_mode) == 7;
  _cursorinsert = monochrome ? 0x070C : 0x0407;
  _cursoroverwrite = monochrome ? 0x0B0C : 0x0607;
}

}  // namespace qorn
