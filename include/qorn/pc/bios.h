// The PC BIOS of the emulated machine: the register-level interrupt call and
// the BIOS data area.
//
// Interrupts served by int86:
//   10h video:    00h set mode (AL bit 7 keeps the screen), 01h cursor shape, 02h set cursor
//                 position, 03h read cursor position and shape, 05h select active page,
//                 06h/07h scroll a window up/down, 08h read character and attribute,
//                 09h/0Ah write character (and attribute), 0Eh teletype output, 0Fh read mode.
//   16h keyboard: 00h/10h take a keystroke (waits), 01h/11h is one waiting (ZF set when not;
//                 the key stays), 02h/12h shift flags, 04h key click, 05h store a keystroke.
//                 Services 00h/01h skip the enhanced keys (scan codes above 84h) and give 00h
//                 instead of E0h as the character of the grey cursor keys; 10h/11h give both.
//                 Keys come in as typed: Ins toggles bit 7 of the shift flags, Caps Lock (bit 6)
//                 inverts the case of letter keys, Ctrl-Break (word 0000h) empties the buffer
//                 (and the keys typed ahead) before it is stored. The buffer holds 15 keys, as
//                 the PC's did (05h gives AL=1 when full); more wait their turn, in order,
//                 except that a repeat of the key last in a full buffer is dropped while the
//                 program is behind (a held key's repeats), so a program that keeps up loses
//                 nothing (a paste) and one that lags is never buried under a held key.
//   15h:          AX=1000h gives up the processor briefly (the multitasker's time-slice call).
//   33h mouse:    the mouse driver, when the display can report a mouse (its functions are
//                 listed in src/pc/mouse/mouse_driver.h); without one function 0 reports AX=0 and
//                 the others leave the registers unchanged.
// Any other interrupt or service leaves the registers unchanged.
//
// Bad input is harmless: a mode that the machine does not have (it has 0, 1, 2, 3, 6 and 7)
// is ignored; a page beyond the mode's pages is ignored by the page services; a cursor
// position off the screen is stored as given (the BIOS checks nothing) but nothing is ever
// written outside video memory, and such a cursor is not shown.
#pragma once

#include <qorn/export.h>

#include <bit>
#include <cstdint>

namespace qorn::pc {

struct WORDREGS {
  std::uint16_t ax, bx, cx, dx, si, di, cflag, flags;
};

struct BYTEREGS {
  std::uint8_t al, ah, bl, bh, cl, ch, dl, dh;
};

// As on the PC, h.al is the low byte of x.ax and h.ah its high byte, and so on.
union REGS {
  WORDREGS x;
  BYTEREGS h;
};
static_assert(std::endian::native == std::endian::little, "REGS overlays bytes on words");

// The zero flag in x.flags, as keyboard service 01h reports "no key".
inline constexpr std::uint16_t flag_zero = 0x0040;
inline constexpr std::uint16_t flag_carry = 0x0001;

// Issues interrupt intno with the registers of in; out receives the registers as the
// service leaves them (in and out may be the same block). Returns out->x.ax.
// A null in or out makes it do nothing and return 0.
QORN_API int int86(int intno, REGS* in, REGS* out);

// The segment registers for int86x. This machine's data live in the host's memory, so the
// memory ES points at is given as a pointer: a service that reads ES:DX reads es_base + DX.
// (Only the mouse driver's function 09h reads it; a null es_base makes that call do nothing.)
struct SREGS {
  std::uint16_t es, cs, ss, ds;
  const void* es_base;
};
// int86 with the segment registers of segs (which may be null: no ES memory).
QORN_API int int86x(int intno, REGS* in, REGS* out, SREGS* segs);

// Byte and word access to the low memory of the machine by segment and offset:
// the BIOS data area (0040:0000-0040:00FF, also reachable as 0000:0400-0000:04FF) and the
// video memory of the text modes (B800:0000-B800:7FFF colour, B000:0000-B000:0FFF mono).
// Reads of anything else give 0; writes to anything else are ignored.
QORN_API std::uint8_t peekb(std::uint16_t segment, std::uint16_t offset);
QORN_API void pokeb(std::uint16_t segment, std::uint16_t offset, std::uint8_t value);
QORN_API std::uint16_t peek(std::uint16_t segment, std::uint16_t offset);  // little-endian word
QORN_API void poke(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);

// Offsets of the BIOS data area bytes that the library uses (segment 0040h).
inline constexpr std::uint16_t bios_segment = 0x0040;
inline constexpr std::uint16_t bda_shift_flags = 0x0017;  // 80h Ins, 40h Caps, 20h Num, 10h Scroll
inline constexpr std::uint16_t bda_video_mode = 0x0049;
inline constexpr std::uint16_t bda_columns = 0x004A;       // word
inline constexpr std::uint16_t bda_page_size = 0x004C;     // word, bytes
inline constexpr std::uint16_t bda_page_offset = 0x004E;   // word
inline constexpr std::uint16_t bda_cursor_pos = 0x0050;    // 8 words: column low, row high
inline constexpr std::uint16_t bda_cursor_shape = 0x0060;  // word: end line low, start high
inline constexpr std::uint16_t bda_active_page = 0x0062;
inline constexpr std::uint16_t bda_rows_minus_one = 0x0084;

}  // namespace qorn::pc
