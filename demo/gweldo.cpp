// gweldo: the mouse demonstration: live position and button data in text mode, the
// mickey ratio, hiding, a restricted range and the driver's reset; then the eight graphics
// cursors in the 640x200 mode; then a farewell with the library's version.
#include "program_info.h"

#include <cstdint>
#include <cstdlib>

#include <qorn.h>

namespace {

using qorn::pc::dos_printf;

namespace keys = qorn::keys;

// These are the bits of MButtonStatus's result for each button; the button numbers passed to
// MButtonPress and MButtonRelease are 0 for left and 1 for right.
constexpr std::int16_t kLeftButton = 1;
constexpr std::int16_t kRightButton = 2;

// These are the corners of the restricted box in mouse coordinates, set by take_corner; the demo
// divides them by 8 to show cells.
std::int16_t top = 0;
std::int16_t left = 0;
std::int16_t bottom = 0;
std::int16_t right = 0;
// ishidden tracks whether C has hidden the cursor, and restrict tracks whether R has limited the
// range.
std::uint8_t ishidden = 0;
std::uint8_t restrict = 0;

// Discards the counts of the left and right buttons when they are down.
void discard_held_buttons() {
  // coordinate_test and cursor_test call this before their loops, so a button already held does
  // not end a loop or change the cursor at once.
  std::int16_t buttons = qorn::MButtonStatus();
  if (buttons & kLeftButton) {
    qorn::MButtonPress(0);
    qorn::MButtonRelease(0);
  }
  if (buttons & kRightButton) {
    qorn::MButtonPress(1);
    qorn::MButtonRelease(1);
  }
}

// Waits for a right click and keeps the position of its press in x and y.
void take_corner(std::int16_t& x, std::int16_t& y) {
  // A right press already down is discarded first, so the corner comes from a new click.
  if (qorn::MButtonStatus() & kRightButton) {
    qorn::MButtonPress(1);
    qorn::MButtonRelease(1);
  }
  for (;;) {
    if (qorn::MButtonStatus() & kRightButton) {
      // While the button stays down the position is taken again on each pass; the loop ends once
      // MButtonRelease reports a release.
      qorn::MButtonPress(1);
      x = qorn::_mouse3;
      y = qorn::_mouse4;
      if (qorn::MButtonRelease(1) != 0) break;
    }
  }
  // Clears the release count left by the click, so the next right click starts fresh.
  qorn::MButtonRelease(1);
}

void range_dialogue() {
  qorn::pc::clrscr();
  dos_printf("We're about to restrict the mouse coordinates\n");
  dos_printf("\nMove the mouse to the upper left corner of the boundary\n");
  dos_printf("    and press the right button\n");
  take_corner(left, top);
  qorn::gotohv(0, 5);
  dos_printf("\nMove the mouse to the lower right corner of the boundary\n");
  dos_printf("    and press the right button\n");
  take_corner(right, bottom);
  qorn::MCursorRangex(left, right);
  qorn::MCursorRangey(top, bottom);
  // Left clicks and movement made during the dialogue are discarded, so the coordinate test does
  // not end or report them afterwards.
  qorn::MButtonPress(0);
  qorn::MButtonRelease(0);
  qorn::MMickeysMovedx();
}

void toggle_restrict() {
  restrict = !restrict;
  if (restrict) {
    // Two bytes per cell for 80 columns by 24 rows, kept static so the screen can be put back
    // after the dialogue.
    static char saved[80 * 24 * 2];
    qorn::pc::gettext(1, 1, 80, 24, saved);
    range_dialogue();
    qorn::pc::puttext(1, 1, 80, 24, saved);
    qorn::gotohv(60, 1);
    dos_printf("(%3d,%3d) (%3d,%3d)", left / 8, top / 8, right / 8, bottom / 8);
    qorn::gotohv(0, 10);
    dos_printf("Press R to unrestrict mouse range\n");
  } else {
    // 632 = 79 * 8 and 192 = 24 * 8, the starts of the last column and row in the demo's
    // 8-per-cell coordinates.
    qorn::MCursorRangex(0, 632);
    qorn::MCursorRangey(0, 192);
    qorn::gotohv(60, 1);
    dos_printf("                   ");
    qorn::gotohv(0, 10);
    dos_printf("Press R to restrict mouse range  \n");
  }
}

void text_cursor() {
  qorn::MCursorText(0, 0x00FF, 0x1F00);
}

// One key of the coordinate test.
void act_on(std::int16_t key) {
  switch (key) {
    case keys::Left:
    case keys::Right:
      // The current values are read into _mouse2 and _mouse3 and passed back to MSetRatio, one of
      // them moved by 1.
      qorn::MGetSensitivity();
      qorn::MSetRatio(static_cast<std::int16_t>(qorn::_mouse2 + (key == keys::Right ? 1 : -1)),
                      qorn::_mouse3);
      break;
    case keys::Down:
    case keys::Up:
      qorn::MGetSensitivity();
      qorn::MSetRatio(qorn::_mouse2,
                      static_cast<std::int16_t>(qorn::_mouse3 + (key == keys::Up ? 1 : -1)));
      break;
    case 'C':
      ishidden = !ishidden;
      if (ishidden)
        qorn::MCursorOff();
      else
        qorn::MCursorOn();
      qorn::gotohv(0, 9);
      dos_printf(ishidden ? "Press C to show cursor" : "Press C to hide cursor");
      break;
    case 'R':
      toggle_restrict();
      break;
    case keys::alt('r'):
      qorn::MouseReset();
      // After the reset the text cursor is set again and shown unless C hid it, so the user's
      // choice holds.
      text_cursor();
      if (!ishidden) qorn::MCursorOn();
      break;
    case keys::Esc:
      qorn::cursor_on();
      // The text cursor is put back before leaving with status 1.
      std::exit(1);
    default:
      break;
  }
}

void coordinate_test() {
  qorn::gotohv(0, 0);
  dos_printf("Button pressed at: \n");
  dos_printf("Mickeys from last: \n");
  qorn::gotohv(60, 0);
  dos_printf("Current: ");
  qorn::gotohv(0, 3);
  dos_printf("Press left button to end\n");
  dos_printf("Press right button to display mouse coordinates\n");
  qorn::gotohv(0, 6);
  dos_printf("Press left/right arrow to change horizontal mickey/pixel ratio\n");
  dos_printf("Press up/down arrow to change vertical mickey/pixel ratio\n");
  qorn::gotohv(0, 9);
  dos_printf("Press C to hide cursor\n");
  dos_printf("Press R to restrict mouse range\n");
  dos_printf("Press ALT-R to reset the mouse driver\n");
  dos_printf("Press ESC to abort demo\n");
  text_cursor();
  discard_held_buttons();
  for (;;) {
    // Buttons and position are sampled before the 100 ms wait, so the line printed after it shows
    // where the mouse was before the wait.
    std::int16_t buttons = qorn::MButtonStatus();
    std::int16_t x = qorn::_mouse3;
    std::int16_t y = qorn::_mouse4;
    qorn::pc::delay(100);
    if (std::int16_t key = qorn::inkeyc(0)) act_on(key);
    qorn::gotohv(69, 0);
    dos_printf("(%3d,%3d)", x / 8, y / 8);
    if (buttons & kRightButton) {
      // Fills _mouse3 and _mouse4 with the position of the press; MMickeysMovedx then puts the
      // mickey counts in the same two variables.
      qorn::MButtonPress(1);
      qorn::gotohv(20, 0);
      dos_printf("(%4d,%4d)", qorn::_mouse3 / 8, qorn::_mouse4 / 8);
      qorn::MMickeysMovedx();
      qorn::gotohv(20, 1);
      dos_printf("(%4d,%4d)  ", qorn::_mouse3, qorn::_mouse4);
    }
    // The left button ends the test only once it has been let go.
    if ((buttons & kLeftButton) && qorn::MButtonRelease(0) != 0) {
      qorn::MButtonPress(0);
      return;
    }
  }
}

const std::int16_t* const bitmaps[8] = {qorn::_Bitmap_StandardCursor,   qorn::_Bitmap_UpArrow,
                                        qorn::_Bitmap_LeftArrow,        qorn::_Bitmap_CheckMark,
                                        qorn::_Bitmap_PointingHand,     qorn::_Bitmap_DiagonalCross,
                                        qorn::_Bitmap_RectangularCross, qorn::_Bitmap_Hourglass};

void show_bitmap(int index) {
  const std::int16_t* bitmap = bitmaps[index];
  // The first two entries go as separate arguments and the rest of the table follows from the
  // third entry.
  qorn::MCursorGraphic(bitmap[0], bitmap[1], &bitmap[2]);
}

void cursor_test() {
  qorn::pc::clrscr();
  // This is the current video mode byte, used to refuse mode 7 and restored at the end of the
  // test.
  const std::uint8_t mode = qorn::pc::peekb(0x0000, 0x0449);
  if (mode == 7) {
    dos_printf("Sorry, but the cursor test requires a graphic (non-mono) display");
    qorn::cursor_on();
    std::exit(99);
  }
  qorn::set_mode(6);
  dos_printf("Press left button to quit\n");
  dos_printf("Press right button to change cursor\n");
  qorn::ismouse();
  qorn::MCursorOn();
  discard_held_buttons();
  int index = 0;
  std::int16_t pending = 0;
  show_bitmap(index);
  for (;;) {
    std::int16_t buttons = qorn::MButtonStatus();
    // pending keeps the count from the first press, so one right click advances the cursor once,
    // when its release is seen; from 7 the index returns to 0.
    if (pending > 0 || (buttons & kRightButton)) {
      if (pending == 0) pending = qorn::MButtonPress(1);
      if (qorn::MButtonRelease(1) != 0) {
        pending = 0;
        index = (index + 1) % 8;
        show_bitmap(index);
      }
    }
    if ((buttons & kLeftButton) && qorn::MButtonRelease(0) != 0) {
      qorn::MButtonPress(0);
      break;
    }
  }
  qorn::set_mode(static_cast<char>(mode));
}

const char* const help_text =
    "Usage: gweldo\n"
    "The mouse driver on the terminal's 80x25 screen. First the mouse's cell, live, and\n"
    "on a right click where it was pressed and the mickeys moved since; a left click\n"
    "goes on to the eight graphics cursors in the 640x200 mode (a right click shows the\n"
    "next, a left click ends), then \"Thank you for sampling QORN 2.10\".\n"
    "\n"
    "Keys: Left, Right change the horizontal mickey ratio, Up, Down the vertical one;\n"
    "C hides or shows the mouse cursor; R restricts the mouse to a box set by two right\n"
    "clicks, R again frees it; Alt-R resets the driver; Esc ends at once (status 1).\n"
    "Needs a terminal that reports the mouse (xterm, tmux, VTE, kitty...); without one\n"
    "it prints \"This demo requires a mouse\". Exit status 0; 1 after Esc.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "gweldo", help_text);
  // With no mouse the demo only prints the message, and still exits with status 0.
  if (qorn::ismouse() == 0) {
    dos_printf("This demo requires a mouse\n");
    return 0;
  }
  // The text cursor stays off until Esc turns it on again before exiting.
  qorn::cursor_off();
  qorn::MCursorOn();
  ishidden = 0;
  qorn::pc::clrscr();
  coordinate_test();
  cursor_test();
  qorn::pc::clrscr();
  dos_printf("Thank you for sampling QORN %u.%u\n", qorn::_QORNmajor, qorn::_QORNminor);
  return 0;
}
