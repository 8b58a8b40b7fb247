// The input pump: events from the back end to the devices, and the one idle rule for every
// poll and wait of the BIOS services.
#include "pc/machine/input_pump.h"

#include <time.h>

#include <cerrno>

#include <qorn/pc/stdout.h>

#include "pc/dos/stdout_route.h"
#include "pc/machine/machine.h"

namespace qorn::pc::detail {
namespace {

// A program polling for input in a loop with nothing else to do must not wake the host a
// hundred times a second, nor starve its own idle work. The first empty polls in a row wait a
// short slice; once the loop has spun a while, each waits for the next beat of a steady
// clock a little faster than the PC's (18.2 ticks a second), so that an idle hook runs at
// least as often as the PC's timer ticked even when a turn of the loop runs late, and the
// host wakes fewer than 20 times a second. Input ends any wait at once. A service whose
// program waited on its own since that service's last poll (delay) gets no wait added; a
// program that works between polls longer than a loop's own cost is not spinning, and gets
// the short slice.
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

// How long this poll, which found nothing, may wait for input.
int idle_wait_ms(InputPump& pump, Poll kind) {
  unsigned& seen = pump.waits_seen[static_cast<int>(kind)];
  const bool waited = seen != pump.program_waits;
  seen = pump.program_waits;
  if (waited) {
    pump.empty_polls = 0;
    return 0;
  }
  const auto now = std::chrono::steady_clock::now();
  if (now - pump.last_poll_end > kSpinGap) pump.empty_polls = 0;
  if (pump.empty_polls < kShortSlices) {
    ++pump.empty_polls;
    return kShortSliceMs;
  }
  return until_next_beat(now);
}

// The device of an event, and its waiting line (0 the keyboard's, 1 the mouse's).
int line_of(const InputEvent& event) {
  return event.kind == InputEvent::Kind::key ? 0 : 1;
}
InputDevice* device_of(const InputPump& pump, int line) {
  return line == 0 ? pump.keyboard : pump.mouse;
}

// Begins a turn of the pump: what waited goes first, in order, until its device has no room
// again. True when a device took anything.
bool offer_waiting(InputPump& pump) {
  bool taken = false;
  for (int line = 0; line < 2; ++line) {
    InputDevice* device = device_of(pump, line);
    if (!device) continue;
    device->turn_begins();
    std::deque<InputEvent>& waiting = pump.waiting[line];
    for (; !waiting.empty() && device->take(waiting.front()); taken = true) waiting.pop_front();
  }
  return taken;
}

}  // namespace

void pump_input() {
  Machine& m = machine();
  if (!m.live) return;
  InputPump& pump = input_pump();
  offer_waiting(pump);
  InputEvent event;
  while (m.backend->next_event(event)) {
    const int line = line_of(event);
    InputDevice* device = device_of(pump, line);
    if (!device) continue;
    std::deque<InputEvent>& waiting = pump.waiting[line];
    // Ctrl-Break throws away the keys typed ahead of it.
    if (line == 0 && event.bios_word == 0) waiting.clear();
    if (!waiting.empty() || !device->take(event)) waiting.push_back(event);
  }
}

bool wait_for_input(int timeout_ms) {
  Machine& m = machine();
  if (!m.live) return false;
  sync_stdout();
  // Standard output redirected to a file gets what was printed before each wait for input.
  if (stdout_route().fd1_is_file) {
    write_held_stdout_now();
    dos_flush();
  }
  present();
  // Keys that waited for room are input at hand: no wait on the back end for them.
  if (offer_waiting(input_pump())) return true;
  if (!m.backend->wait_input(timeout_ms)) return false;
  pump_input();
  return true;
}

bool idle_wait(Poll kind) {
  return wait_for_input(idle_wait_ms(input_pump(), kind));
}

void poll_done(bool found) {
  InputPump& pump = input_pump();
  if (found) pump.empty_polls = 0;
  pump.last_poll_end = std::chrono::steady_clock::now();
}

void program_wait(unsigned milliseconds) {
  Machine& m = machine();
  // A wait of nothing paces nothing: a loop of those still has its polls wait.
  if (milliseconds > 0) ++input_pump().program_waits;
  present();
  if (m.live && m.virtual_time) return;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  if (m.live) {
    // The keys and the mouse come in as they are typed, as on the PC, where the keyboard's
    // interrupt filled its buffer during the program's waits.
    for (;;) {
      const auto left =
          std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
              .count();
      if (left <= 0) return;
      if (m.backend->wait_input(static_cast<int>(left))) pump_input();
    }
  }
  timespec left{static_cast<time_t>(milliseconds / 1000),
                static_cast<long>(milliseconds % 1000) * 1'000'000L};
  while (nanosleep(&left, &left) == -1 && errno == EINTR) {
  }
}

}  // namespace qorn::pc::detail
