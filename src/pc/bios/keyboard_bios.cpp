// Interrupt 16h: the keyboard BIOS over the keyboard buffer of BIOS words.
#include "pc/base/key_table.h"
#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

constexpr std::uint8_t caps_lock = 0x40;
constexpr std::uint8_t insert = 0x80;

// A program polling for a key in a loop with nothing else to do must not wake the host a
// hundred times a second, nor starve its own idle work. The first empty polls in a row wait a
// short slice; once the loop has spun a while, each waits for the next beat of a steady
// clock a little faster than the PC's (18.2 ticks a second), so that an idle hook runs at
// least as often as the PC's timer ticked even when a turn of the loop runs late, and the
// host wakes fewer than 20 times a second. Keys end any wait at once. A program that waits
// on its own between polls (delay) gets no wait added; one that works between polls longer
// than a loop's own cost is not spinning, and gets the short slice.
constexpr int kShortSliceMs = 10;
constexpr int kShortSlices = 5;
constexpr auto kBeat = std::chrono::milliseconds(53);
constexpr auto kSpinGap = std::chrono::milliseconds(2);

// Milliseconds from `now` to the next beat, at least 1.
int until_next_beat(std::chrono::steady_clock::time_point now) {
  using namespace std::chrono;
  const auto into_beat = now.time_since_epoch() % kBeat;
  return static_cast<int>(ceil<milliseconds>(kBeat - into_beat).count());
}

// How long this poll, which finds the buffer empty, may wait for input.
int empty_poll_wait(Machine& m) {
  const bool waited = m.program_waited;
  m.program_waited = false;
  if (waited) {
    m.empty_polls = 0;
    return 0;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - m.last_poll_end > kSpinGap) m.empty_polls = 0;
  if (m.empty_polls < kShortSlices) {
    ++m.empty_polls;
    return kShortSliceMs;
  }
  return until_next_beat(now);
}

// Keys the original keyboard services never give: F11, F12 and the combinations that only the
// enhanced keyboard has.
bool is_enhanced(std::uint16_t word) {
  return (word >> 8) > 0x84;
}

// Services 00h and 01h see the buffer as the original BIOS did.
void drop_enhanced(Machine& m) {
  while (!m.keys.empty() && is_enhanced(m.keys.front())) m.keys.pop_front();
}

std::uint16_t as_original(std::uint16_t word) {
  if ((word & 0xFF) == 0xE0 && (word >> 8) != 0) return word & 0xFF00;
  return word;
}

// An empty buffer costs one wait on the back end: it answers at once when input is there.
bool key_waiting(Machine& m, bool enhanced) {
  if (!enhanced) drop_enhanced(m);
  if (m.keys.empty()) {
    wait_for_input(empty_poll_wait(m));
    if (!enhanced) drop_enhanced(m);
  }
  if (!m.keys.empty()) m.empty_polls = 0;
  m.last_poll_end = std::chrono::steady_clock::now();
  return !m.keys.empty();
}

std::uint16_t take_key(Machine& m, bool enhanced) {
  for (;;) {
    if (!enhanced) drop_enhanced(m);
    if (!m.keys.empty()) break;
    wait_for_input(100);
  }
  std::uint16_t word = m.keys.front();
  m.keys.pop_front();
  return enhanced ? word : as_original(word);
}

}  // namespace

void accept_keystroke(Machine& m, std::uint16_t word) {
  std::uint8_t& flags = m.bda[bda_shift_flags];
  if ((word >> 8) == 0x52 && ((word & 0xFF) == 0 || (word & 0xFF) == 0xE0)) flags ^= insert;
  if ((flags & caps_lock) && is_letter_key(word)) word ^= 0x20;
  // Ctrl-Break throws away what was typed ahead and stands alone as word 0000h.
  if (word == 0) m.keys.clear();
  m.keys.push_back(word);
}

void keyboard_interrupt(Machine& m, REGS& regs) {
  switch (regs.h.ah) {
    case 0x00:
    case 0x10:
      regs.x.ax = take_key(m, regs.h.ah == 0x10);
      break;
    case 0x01:
    case 0x11: {
      bool enhanced = regs.h.ah == 0x11;
      if (key_waiting(m, enhanced)) {
        regs.x.ax = enhanced ? m.keys.front() : as_original(m.keys.front());
        regs.x.flags &= static_cast<std::uint16_t>(~flag_zero);
      } else {
        regs.x.flags |= flag_zero;
      }
      break;
    }
    case 0x02:
      regs.h.al = m.bda[bda_shift_flags];
      break;
    case 0x12:
      regs.h.al = m.bda[bda_shift_flags];
      regs.h.ah = m.bda[0x18];
      break;
    case 0x04:
      m.key_click = regs.h.al != 0;
      break;
    case 0x05:
      m.keys.push_back(regs.x.cx);
      regs.h.al = 0;
      break;
    default:
      break;
  }
}

}  // namespace qorn::pc::detail
