// Raw input for the program's keys, and the terminal's own settings given back after.
#include "pc/backend/terminal_raw_mode.h"

#include <unistd.h>

namespace qorn::pc::detail {

termios raw_mode_from(const termios& found) {
  termios raw = found;
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  // Ctrl-\ is a key (2B1Ch) as on the PC, not the quit signal; Ctrl-C and Ctrl-Z keep theirs.
  raw.c_cc[VQUIT] = _POSIX_VDISABLE;
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

void raw_mode_enter(int tty, termios& saved) {
  // What is found now is what is given back: a program started in the background saw the
  // shell's line-editing modes at its start, not the user's.
  termios found;
  if (::tcgetattr(tty, &found) == 0) saved = found;
  raw_mode_reapply(tty, saved);
}

void raw_mode_reapply(int tty, const termios& saved) {
  termios raw = raw_mode_from(saved);
  ::tcsetattr(tty, TCSADRAIN, &raw);
}

void raw_mode_leave(int tty, const termios& saved) {
  ::tcsetattr(tty, TCSAFLUSH, &saved);
}

}  // namespace qorn::pc::detail
