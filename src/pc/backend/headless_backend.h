// The in-memory back end: input from a queue the test (or the headless runner)
// fills, the picture kept only as video memory itself.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "pc/backend/backend.h"

namespace qorn::pc::detail {

class HeadlessBackend : public Backend {
 public:
  struct Item {
    enum class Kind { key, mouse, idle } kind = Kind::key;
    std::uint16_t word = 0;
    MouseReport mouse;
  };

  // What happens when the program asks for input after the queue ran dry starve_limit times.
  enum class WhenStarved { abort_with_message, exit_program };

  bool open() override { return true; }
  void close() override;
  void present(const ScreenImage&) override { ++presents; }
  bool wait_input(int timeout_ms) override;
  bool next_event(InputEvent& event) override;
  void set_mouse_reporting(bool on) override { mouse_reporting = on; }
  bool has_mouse() const override { return mouse_present; }
  void bell() override { ++bells; }
  bool owns_stdout() const override { return owns; }

  std::deque<Item> queue;
  long starve_limit = 100000;
  long starved = 0;
  WhenStarved when_starved = WhenStarved::abort_with_message;
  bool owns = true;
  bool mouse_reporting = false;
  bool mouse_present = false;  // set by a mouse report pushed, or by the test
  int presents = 0;
  int bells = 0;
  // For the headless runner: the final screen is written to standard output on close.
  bool dump_on_close = false;
  bool dump_ansi = false;
};

// The machine's back end when it is the headless one, or nullptr.
HeadlessBackend* headless_backend();

// The headless runner's back end, when the environment asks for one (QORN_HEADLESS=1, see
// tools/qornrun.cpp); nullptr otherwise.
std::unique_ptr<Backend> make_headless_from_environment();

}  // namespace qorn::pc::detail
