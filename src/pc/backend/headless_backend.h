// The in-memory back end: input from a queue the test (or the headless runner)
// fills, the picture kept as the last image presented.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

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
  // With dump_on_close, writes the last picture to standard output; a failed write ends the
  // process at once with status 1, its cause on standard error.
  void close() override;
  void present(const ScreenImage& image) override;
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
  // The exit status under exit_program: the runner asks for one of its own, so that a
  // script that ran out is told apart from the program's own ending.
  int starved_status = 0;
  bool owns = true;
  bool mouse_reporting = false;
  bool mouse_present = false;  // set by a mouse report pushed, or by the test
  int presents = 0;
  int bells = 0;
  // For the headless runner: the final screen is written to standard output on close.
  bool dump_on_close = false;
  bool dump_ansi = false;

 private:
  std::vector<std::uint8_t> cells_;
  ScreenImage image_;  // the last picture presented; its cells point into cells_
};

// Reads a script of input items, appending them to `queue`: tokens separated by blanks,
// kXXXX a BIOS word in hex, iN N idle polls (at most 1000000), mC,R,B a mouse report (0-based
// cell, buttons). Unknown tokens are skipped.
void parse_input_script(const std::string& script, std::deque<HeadlessBackend::Item>& queue);

// The headless runner's back end, when the environment asks for one; nullptr otherwise.
// QORN_HEADLESS=1 asks for it; the script comes from the file descriptor named by
// QORN_HEADLESS_INPUT_FD (read to its end and closed, the variable then removed), else from
// QORN_HEADLESS_INPUT itself;
// QORN_HEADLESS_IDLE is how many polls find no input before the program is ended (default
// 1), QORN_HEADLESS_STARVED_STATUS its exit status then (0 to 255, default 0; anything else
// is ignored); QORN_HEADLESS_SCREEN=ansi dumps the final screen with colours. tools/qornrun.cpp
// sets them all.
std::unique_ptr<Backend> make_headless_from_environment();

}  // namespace qorn::pc::detail
