// The one place where the machine takes input from its back end and paces its waits: every
// poll of every BIOS service (the keyboard's 01h, the mouse driver's 03h) and the program's
// own waits (delay) go through here, under one idle rule. The services themselves only read
// their devices' buffers.
#pragma once

#include <chrono>
#include <deque>
#include <vector>

#include "pc/backend/backend.h"
#include "pc/machine/input_device.h"

namespace qorn::pc::detail {

// Which service polls: each remembers whether the program waited on its own since its last
// poll.
enum class Poll { keyboard = 0, mouse = 1 };

struct InputPump {
  // The devices: keys go to the keyboard, mouse reports to the mouse driver; both draw
  // over the picture, the keyboard first.
  InputDevice* keyboard = nullptr;
  InputDevice* mouse = nullptr;
  // Each device's events it had no room for, oldest first: offered again before anything
  // newer of its kind.
  std::deque<InputEvent> waiting[2];

  // The idle rule's memory: the empty polls in a row, when the last poll ended, how many
  // times the program waited on its own, and that count as each service last polled.
  int empty_polls = 0;
  std::chrono::steady_clock::time_point last_poll_end;
  unsigned program_waits = 0;
  unsigned waits_seen[2] = {};
};

// The PC's input pump (held by its owner, pc.cpp).
InputPump& input_pump();

// Moves every event the back end has to its device (a turn of the pump), the waiting ones
// first. Nothing before the machine is live.
void pump_input();
// Shows the picture, then waits up to timeout_ms for input and takes it; true when
// something came in. False at once before the machine is live.
bool wait_for_input(int timeout_ms);

// A poll of service `kind` that found nothing to report: waits as long as the idle rule
// allows (taking what comes in meanwhile); true when input came in.
bool idle_wait(Poll kind);
// Ends a poll: `found` says whether it found what it looked for.
void poll_done(bool found);
// The program's own wait of `milliseconds` (delay): the picture shown, input taken as it
// comes, and the next poll of every service adds no wait of its own. No sleep on the
// in-memory screen, whose time is virtual.
void program_wait(unsigned milliseconds);

}  // namespace qorn::pc::detail
