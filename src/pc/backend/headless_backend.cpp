// The in-memory back end and the headless runner's reading of its environment.
#include "pc/backend/headless_backend.h"

#include <errno.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/backend/screen_dump.h"

namespace qorn::pc::detail {
namespace {

// The whole of what fd holds, then fd closed; read errors end the reading.
std::string read_all(int fd) {
  std::string text;
  char buffer[65536];
  for (;;) {
    // A read interrupted by a signal (-1 with EINTR) is tried again; end of file or any other
    // error ends the loop, and what was read up to then is still returned.
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(fd);
  return text;
}

}  // namespace

void parse_input_script(const std::string& script, std::deque<HeadlessBackend::Item>& queue) {
  // The walk runs on c_str(), so it stops at the terminating NUL, or at the first NUL inside the
  // script.
  const char* p = script.c_str();
  while (*p) {
    while (*p == ' ' || *p == '\n') ++p;
    if (!*p) break;
    char kind = *p++;
    char* end = nullptr;
    HeadlessBackend::Item item;
    if (kind == 'k') {
      // Base 16: "k1C0D" gives the word 0x1C0D. A larger number keeps only its low 16 bits through
      // the cast.
      item.word = static_cast<std::uint16_t>(std::strtoul(p, &end, 16));
      queue.push_back(item);
    } else if (kind == 'i') {
      long polls = std::strtol(p, &end, 10);
      item.kind = HeadlessBackend::Item::Kind::idle;
      // A count of zero or below pushes nothing. Each poll is its own queue entry, so wait_input()
      // uses up one per call.
      for (long i = 0; i < polls && i < 1000000; ++i) queue.push_back(item);
    } else if (kind == 'm') {
      item.kind = HeadlessBackend::Item::Kind::mouse;
      item.mouse.col = static_cast<int>(std::strtol(p, &end, 10));
      // "m3,4,1" gives column 3, row 4 and buttons 1; a field left out stays 0.
      if (end && *end == ',') item.mouse.row = static_cast<int>(std::strtol(end + 1, &end, 10));
      if (end && *end == ',')
        item.mouse.buttons = static_cast<std::uint8_t>(std::strtol(end + 1, &end, 10));
      queue.push_back(item);
    }
    // Resumes where strtol stopped. When it read nothing (no digits), or for an unknown kind (end
    // still null), skips to the next blank, so "xyz k1" loses only "xyz".
    p = end && end != p ? end : p + std::strcspn(p, " \n");
  }
}

void HeadlessBackend::present(const ScreenImage& image) {
  ++presents;
  if (!image.cells) return;
  // The cells are copied into cells_ and image_ is pointed at the copy, so close() can dump the
  // last picture after the caller's buffer is gone. An image without cells is still counted, but
  // the last picture is kept.
  cells_.assign(image.cells, image.cells + static_cast<std::size_t>(image.cols * image.rows * 2));
  image_ = image;
  image_.cells = cells_.data();
}

void HeadlessBackend::close() {
  if (!dump_on_close) return;
  std::string screen = dump_ansi ? image_as_ansi(image_) : image_as_text(image_);
  // Cleared so that a failure which sets no errno is reported as EIO.
  errno = 0;
  if (std::fwrite(screen.data(), 1, screen.size(), stdout) == screen.size() &&
      std::fflush(stdout) == 0)
    return;
  // Said here, while errno still names the cause: by the time standard output is checked
  // at the very end, only the stream's error mark is left.
  std::fprintf(stderr, "%s: write error: %s\n", program_invocation_short_name,
               std::strerror(errno != 0 ? errno : EIO));
  // _Exit skips atexit handlers and the flushing of the other streams.
  std::_Exit(1);
}

bool HeadlessBackend::wait_input(int) {
  if (!queue.empty()) {
    starved = 0;
    // An idle entry uses up this one poll as "no input" and resets the starved count.
    if (queue.front().kind == Item::Kind::idle) {
      queue.pop_front();
      return false;
    }
    return true;
  }
  // Counts empty polls in a row. With the runner's limit of 1, the first empty poll ends the
  // program.
  if (++starved < starve_limit) return false;
  if (when_starved == WhenStarved::exit_program) std::exit(starved_status);
  std::fputs("headless screen: the program waits for input that was never pushed\n", stderr);
  std::abort();
}

bool HeadlessBackend::next_event(InputEvent& event) {
  // An idle entry at the front hides the events behind it until wait_input() removes it.
  if (queue.empty() || queue.front().kind == Item::Kind::idle) return false;
  const Item& item = queue.front();
  // Reset first, so enhanced is false and no field is left from an earlier event.
  event = InputEvent{};
  if (item.kind == Item::Kind::key) {
    event.kind = InputEvent::Kind::key;
    event.bios_word = item.word;
  } else {
    event.kind = InputEvent::Kind::mouse;
    event.mouse = item.mouse;
  }
  queue.pop_front();
  starved = 0;
  return true;
}

std::unique_ptr<Backend> make_headless_from_environment() {
  const char* on = std::getenv("QORN_HEADLESS");
  // Only the exact value "1" turns it on.
  if (!on || std::strcmp(on, "1") != 0) return nullptr;
  auto backend = std::make_unique<HeadlessBackend>();
  if (const char* fd_text = std::getenv("QORN_HEADLESS_INPUT_FD")) {
    char* end = nullptr;
    long fd = std::strtol(fd_text, &end, 10);
    // The whole text must be a number from 0 to 1<<20.
    const bool valid = end != fd_text && *end == 0 && fd >= 0 && fd <= 1 << 20;
    // Read once: a program this one starts must not take the number for its own script,
    // when by then it may name another file.
    ::unsetenv("QORN_HEADLESS_INPUT_FD");
    if (valid) parse_input_script(read_all(static_cast<int>(fd)), backend->queue);
  } else if (const char* script = std::getenv("QORN_HEADLESS_INPUT")) {
    parse_input_script(script, backend->queue);
  }
  // A script with mouse reports is run on a machine with a mouse.
  for (const HeadlessBackend::Item& item : backend->queue)
    if (item.kind == HeadlessBackend::Item::Kind::mouse) backend->mouse_present = true;
  backend->when_starved = HeadlessBackend::WhenStarved::exit_program;
  backend->starve_limit = 1;
  if (const char* limit = std::getenv("QORN_HEADLESS_IDLE")) {
    // Trailing text is ignored here. A value of zero or below, or one with no digits, leaves the
    // limit at 1.
    long polls = std::strtol(limit, nullptr, 10);
    if (polls > 0) backend->starve_limit = polls;
  }
  if (const char* status = std::getenv("QORN_HEADLESS_STARVED_STATUS")) {
    char* end = nullptr;
    long value = std::strtol(status, &end, 10);
    if (end != status && *end == 0 && value >= 0 && value <= 255)
      backend->starved_status = static_cast<int>(value);
  }
  const char* format = std::getenv("QORN_HEADLESS_SCREEN");
  backend->dump_on_close = true;
  // The screen is always dumped on close; it has colours only for the exact value "ansi".
  backend->dump_ansi = format && std::strcmp(format, "ansi") == 0;
  return backend;
}

}  // namespace qorn::pc::detail
