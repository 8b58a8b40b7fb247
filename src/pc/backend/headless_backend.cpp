// The in-memory back end and the headless runner's reading of its environment.
#include "pc/backend/headless_backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "pc/machine.h"
#include "pc/screen_dump.h"

namespace qorn::pc::detail {
namespace {

// The runner's script: tokens separated by blanks, kXXXX a BIOS word in hex, iN N idle polls,
// mC,R,B a mouse report.
void parse_script(const char* script, std::deque<HeadlessBackend::Item>& queue) {
  const char* p = script;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    char kind = *p++;
    char* end = nullptr;
    HeadlessBackend::Item item;
    if (kind == 'k') {
      item.word = static_cast<std::uint16_t>(std::strtoul(p, &end, 16));
      queue.push_back(item);
    } else if (kind == 'i') {
      long polls = std::strtol(p, &end, 10);
      item.kind = HeadlessBackend::Item::Kind::idle;
      for (long i = 0; i < polls && i < 1000000; ++i) queue.push_back(item);
    } else if (kind == 'm') {
      item.kind = HeadlessBackend::Item::Kind::mouse;
      item.mouse.col = static_cast<int>(std::strtol(p, &end, 10));
      if (end && *end == ',') item.mouse.row = static_cast<int>(std::strtol(end + 1, &end, 10));
      if (end && *end == ',')
        item.mouse.buttons = static_cast<std::uint8_t>(std::strtol(end + 1, &end, 10));
      queue.push_back(item);
    }
    p = end && end != p ? end : p + std::strcspn(p, " ");
  }
}

}  // namespace

HeadlessBackend* headless_backend() {
  return dynamic_cast<HeadlessBackend*>(machine().backend.get());
}

void HeadlessBackend::close() {
  if (!dump_on_close) return;
  Machine& m = machine();
  std::string screen = dump_ansi ? screen_as_ansi(m) : screen_as_text(m);
  std::fwrite(screen.data(), 1, screen.size(), stdout);
  std::fflush(stdout);
}

bool HeadlessBackend::wait_input(int) {
  if (!queue.empty()) {
    starved = 0;
    if (queue.front().kind == Item::Kind::idle) {
      queue.pop_front();
      return false;
    }
    return true;
  }
  if (++starved < starve_limit) return false;
  if (when_starved == WhenStarved::exit_program) std::exit(0);
  std::fputs("headless screen: the program waits for input that was never pushed\n", stderr);
  std::abort();
}

bool HeadlessBackend::next_event(InputEvent& event) {
  if (queue.empty() || queue.front().kind == Item::Kind::idle) return false;
  const Item& item = queue.front();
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
  if (!on || std::strcmp(on, "1") != 0) return nullptr;
  auto backend = std::make_unique<HeadlessBackend>();
  if (const char* script = std::getenv("QORN_HEADLESS_INPUT")) parse_script(script, backend->queue);
  backend->when_starved = HeadlessBackend::WhenStarved::exit_program;
  backend->starve_limit = 1;
  if (const char* limit = std::getenv("QORN_HEADLESS_IDLE")) {
    long polls = std::strtol(limit, nullptr, 10);
    if (polls > 0) backend->starve_limit = polls;
  }
  const char* format = std::getenv("QORN_HEADLESS_SCREEN");
  backend->dump_on_close = true;
  backend->dump_ansi = format && std::strcmp(format, "ansi") == 0;
  return backend;
}

}  // namespace qorn::pc::detail
