// The emulated DOS standard output.
#include <errno.h>
#include <unistd.h>

#include <qorn/pc/stdout.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/formatted_text.h"
#include "pc/stdout_route.h"

namespace qorn::pc {
namespace {
detail::TeletypeSink teletype_sink = nullptr;
int write_error = 0;  // the first failure writing fd 1, reported when the program ends

void note_write_error() {
  if (write_error == 0) write_error = errno != 0 ? errno : EIO;
}

// Output that could not be written (a full disk, a closed pipe with SIGPIPE ignored) must
// not end as a success. Registered before main, so it runs after the exit handlers that
// give the terminal back.
void check_stdout_at_exit() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) note_write_error();
  if (write_error == 0) return;
  std::fprintf(stderr, "%s: write error: %s\n", program_invocation_short_name,
               std::strerror(write_error));
  ::_exit(1);
}

[[maybe_unused]] const bool check_registered = std::atexit(check_stdout_at_exit) == 0;
}  // namespace

void detail::set_teletype_sink(TeletypeSink sink) {
  if (!teletype_sink) std::fflush(stdout);
  teletype_sink = sink;
}

void dos_write(const char* bytes, std::size_t count) {
  if (!bytes || count == 0) return;
  if (teletype_sink)
    teletype_sink(bytes, count);
  else if (std::fwrite(bytes, 1, count, stdout) != count)
    note_write_error();
}

void dos_flush() {
  if (!teletype_sink && std::fflush(stdout) != 0) note_write_error();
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
