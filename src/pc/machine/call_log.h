// A log of the console library's and the BIOS's entry points as the program calls them, for
// the unit tests: "textmode(3)", "window(10,5,20,8)", "int86(10h,AX=0100h,BX=0000h,CX=2007h,
// DX=0000h)". Off until switched on; a reset of the PC (headless::install) clears it and
// switches it off. Not part of the library's exports.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace qorn::pc::detail {

struct CallLog {
  bool on = false;
  std::deque<std::string> lines;
};

// The PC's call log (held by its owner, pc.cpp).
CallLog& call_log_state();

// Adds one line (cut at 159 bytes) while the log is on.
void log_call(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace qorn::pc::detail

// Defined with the rest of the in-memory screen's test API (headless.cpp); the first call
// installs the in-memory screen when the machine has another.
namespace qorn::pc::headless {

void set_call_log(bool on);
std::vector<std::string> call_log();
void clear_call_log();

}  // namespace qorn::pc::headless
