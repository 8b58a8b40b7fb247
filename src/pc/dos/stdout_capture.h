// The program's fd 1 (and fd 2) taken into memory while the screen is live, so that
// everything written to standard output, through stdio, std::cout or write(1), reaches the
// emulated PC's standard output in order with what the library prints.
//
// While captured, fd 1 is an in-memory file that the program's writes append to; the PC reads
// what came since last time (drain) at each of its calls, and passes it on as DOS standard
// output: onto the screen, or held for the real fd 1. stdout is unbuffered meanwhile, as DOS
// had it on the console, so nothing waits in stdio where a signal would lose it. fd 2, when it
// is the terminal the screen is drawn on, is held whole until the terminal is given back.
#pragma once

#include <cstddef>

namespace qorn::pc::detail {

using CapturedSink = void (*)(const char* bytes, std::size_t count);

// Takes fd 1, and fd 2 too when hold_stderr, after flushing stdout; makes stdout unbuffered.
// False (nothing changed) when fd 1 cannot be taken; true at once when already taken.
bool capture_start(bool hold_stderr);
bool capture_active();
// Whether fd 2 is taken too.
bool capture_holds_stderr();
// Passes everything written to fd 1 since the last drain to `sink`, in order. Signals from
// outside wait while it does, so that a signal's way out writes each byte once.
void capture_drain(CapturedSink sink);
// Gives fd 1 and fd 2 back, and stdout its usual buffering (by lines to a terminal, else in
// blocks). Bytes for fd 1 not yet drained are written to it; fd 2's wait for
// capture_write_held_stderr().
void capture_stop();
// Writes what fd 2 held to fd 2 (once capture_stop() gave it back) and frees it.
void capture_write_held_stderr();
// Where the host's fd 1 is now: the saved copy while captured, else 1.
int capture_real_stdout();

// For a signal's way out, async-signal-safe: fd 1 and fd 2 given back, ...
void capture_restore_from_signal();
// ... then what fd 1 and fd 2 still hold written to them.
void capture_write_pending_from_signal();

}  // namespace qorn::pc::detail
