// The call log of the unit tests.
#include "pc/machine/call_log.h"

#include <cstdarg>
#include <cstdio>

namespace qorn::pc::detail {

void log_call(const char* format, ...) {
  CallLog& log = call_log_state();
  if (!log.on) return;
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  log.lines.emplace_back(text);
}

}  // namespace qorn::pc::detail
