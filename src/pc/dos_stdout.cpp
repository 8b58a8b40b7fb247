// The emulated DOS standard output.
#include <qorn/pc/stdout.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "pc/formatted_text.h"
#include "pc/stdout_route.h"

namespace qorn::pc {
namespace {
detail::TeletypeSink teletype_sink = nullptr;
}

void detail::set_teletype_sink(TeletypeSink sink) {
  if (!teletype_sink) std::fflush(stdout);
  teletype_sink = sink;
}

void dos_write(const char* bytes, std::size_t count) {
  if (!bytes || count == 0) return;
  if (teletype_sink)
    teletype_sink(bytes, count);
  else
    std::fwrite(bytes, 1, count, stdout);
}

void dos_flush() {
  if (!teletype_sink) std::fflush(stdout);
}

int dos_printf(const char* format, ...) {
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  detail::FormattedText formatted(format, args);
  va_end(args);
  dos_write(formatted.text(), formatted.size());
  return formatted.length();
}

int dos_puts(const char* text) {
  if (!text) return -1;
  dos_write(text, std::strlen(text));
  dos_write("\n", 1);
  return 1;
}

int dos_putchar(int c) {
  char byte = static_cast<char>(c);
  dos_write(&byte, 1);
  return static_cast<unsigned char>(byte);
}

}  // namespace qorn::pc
