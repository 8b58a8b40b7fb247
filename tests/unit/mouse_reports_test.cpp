// The terminal's mouse reports as the mouse driver receives them: pixel reports (mode 1016)
// once the terminal has confirmed them, reports mixed with keys and cut across reads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "pc/backend/backend.h"
#include "pc/backend/input_parser.h"

namespace {

using qorn::pc::InputEvent;
using qorn::pc::detail::InputParser;

std::vector<InputEvent> events_of(InputParser& parser) {
  std::vector<InputEvent> events;
  InputEvent event;
  while (parser.next(event)) events.push_back(event);
  return events;
}

TEST(MouseReports, PixelReportsOnlyAfterTheTerminalConfirmsTheMode) {
  struct Case {
    const char* reply;
    bool offered;
  };
  for (Case c : {Case{"\x1b[?1016;1$y", true}, Case{"\x1b[?1016;2$y", true},
                 Case{"\x1b[?1016;0$y", false}, Case{"\x1b[?1006;1$y", false}}) {
    InputParser parser;
    std::string bytes = std::string(c.reply) + "x";
    parser.feed(bytes.data(), bytes.size());
    EXPECT_EQ(parser.pixel_reports_offered(), c.offered) << c.reply + 1;
    std::vector<InputEvent> events = events_of(parser);
    ASSERT_EQ(events.size(), 1u);  // the reply is no key
    EXPECT_EQ(events[0].bios_word, 0x2D78);
  }
}

TEST(MouseReports, PixelsBecomeTheCellAndItsEighths) {
  InputParser parser;
  parser.set_pixel_cells(10, 20);
  // Pixel 24 across (10-pixel cells): cell 2, 4 pixels in = 3 eighths; 44 down: cell 2, 1/8.
  std::string bytes = "\x1b[<0;25;45M";
  parser.feed(bytes.data(), bytes.size());
  std::vector<InputEvent> events = events_of(parser);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].mouse.col, 2);
  EXPECT_EQ(events[0].mouse.row, 2);
  EXPECT_EQ(events[0].mouse.sub_x, 3);
  EXPECT_EQ(events[0].mouse.sub_y, 1);
  EXPECT_EQ(events[0].mouse.buttons, 1);
  // X10 reports are always cells; back to cells when pixel reports end.
  bytes = std::string("\x1b[M") + char(35) + char(33 + 9) + char(33 + 4);
  parser.feed(bytes.data(), bytes.size());
  parser.set_pixel_cells(0, 0);
  bytes = "\x1b[<35;25;45M";
  parser.feed(bytes.data(), bytes.size());
  events = events_of(parser);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].mouse.col, 9);
  EXPECT_EQ(events[0].mouse.sub_x, 0);
  EXPECT_EQ(events[1].mouse.col, 24);
  EXPECT_EQ(events[1].mouse.row, 44);
}

// Keys typed among a stream of motion reports cut at every byte: all arrive, in order.
TEST(MouseReports, KeysAmongReportsCutAnywhereAreNeverLost) {
  std::string stream;
  std::vector<char> expected;
  for (int i = 0; i < 200; ++i) {
    stream += "\x1b[<35;" + std::to_string(1 + i % 300) + ";" + std::to_string(1 + i % 99) + "M";
    expected.push_back('M');
    if (i % 7 == 0) {
      stream += static_cast<char>('a' + i % 26);
      expected.push_back('K');
    }
  }
  for (std::size_t piece : {1u, 2u, 5u, 13u}) {
    InputParser parser;
    for (std::size_t at = 0; at < stream.size(); at += piece)
      parser.feed(stream.data() + at, std::min(piece, stream.size() - at));
    std::vector<char> kinds;
    for (const InputEvent& e : events_of(parser))
      kinds.push_back(e.kind == InputEvent::Kind::mouse ? 'M' : 'K');
    EXPECT_EQ(kinds, expected) << "pieces of " << piece;
    EXPECT_FALSE(parser.has_partial());
  }
}

// The mouse driver finds a mouse only where the terminal can report one.
TEST(MouseReports, TerminalsWithoutXtermMouseReportsHaveNoMouse) {
  const char* saved = std::getenv("TERM");
  std::string was = saved ? saved : "";
  struct Case {
    const char* term;
    bool mouse;
  };
  for (Case c : {Case{"xterm-256color", true}, Case{"tmux-256color", true}, Case{"screen", true},
                 Case{"alacritty", true}, Case{"linux", false}, Case{"dumb", false},
                 Case{"vt100", false}, Case{"", false}}) {
    ::setenv("TERM", c.term, 1);
    EXPECT_EQ(qorn::pc::terminal_reports_mouse(), c.mouse) << c.term;
  }
  ::unsetenv("TERM");
  EXPECT_FALSE(qorn::pc::terminal_reports_mouse());
  if (saved) ::setenv("TERM", was.c_str(), 1);
}

}  // namespace
