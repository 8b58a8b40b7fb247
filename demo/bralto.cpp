// bralto: asks for a DOS path, shows how it parses and expands, until Escape.
#include "program_info.h"

#include <cstdint>
#include <cstdlib>

#include <qorn.h>

namespace {

// Passed to answer_help_and_version together with the program's name.
const char* const help_text =
    "Usage: bralto\n"
    "Asks for a DOS path on the terminal's 80x25 screen, shows how\n"
    "parsefilename splits it (drive, path, name) and what expandfilespec makes of it\n"
    "(drive, full path and name, *.* where none is given), waits for a key, and asks\n"
    "again. Drives are host directories: C: is /, and QORN_DRIVES maps more\n"
    "(QORN_DRIVES='D=/srv/data' bralto).\n"
    "\n"
    "Keys in the field (getget, inserting): Left, Right, Home, End, Ctrl-Left and\n"
    "Ctrl-Right move; Backspace and Del delete; Ins switches to overwriting; Ctrl-Y\n"
    "clears the field, Alt-Y clears to its end, Alt-U undoes; Enter parses; Esc ends.\n"
    "Exit status 27 when Esc ends it; 130 after Ctrl-C; 1 without a terminal.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "bralto", help_text);
  char input[80];
  char output[81];
  // Esc is the only exit key that getget is given, so Enter ends the edit the other way.
  const std::int16_t exits[1] = {qorn::keys::Esc};
  for (;;) {
    qorn::pc::clrscr();
    qorn::pc::textattr(11);
    qorn::pc::cputs("Input a filespec (ESC to end):");
    qorn::pc::textattr(12);
    // The field is reset to blanks on every round, so each prompt starts empty.
    qorn::strfill(input, ' ', 59);
    // The field is 60 cells at column 32 of row 1, after the prompt, and uses picture "X". The Esc
    // that ends the field also becomes the exit status, 27.
    if (qorn::getget(32, 1, input, 60, "X", 1, exits, 7) == qorn::keys::Esc) return 27;
    qorn::fileparts* parts = qorn::parsefilename(input);
    // When parsefilename returns null, the program ends with status 1.
    if (!parts) return 1;
    qorn::pc::gotoxy(1, 2);
    qorn::pc::textattr(14);
    qorn::pc::cprintf("Parsed -> %c    [%s]    [%s]\r\n", parts->drive, parts->path, parts->name);
    // The output buffer is one larger than the input, and its size is passed, so the expansion is
    // bounded.
    qorn::expandfilespec(input, output, sizeof output);
    qorn::pc::cprintf("Expanded -> [%s]\r\n", output);
    qorn::pc::textattr(12);
    qorn::pc::cputs("Press any key to continue");
    qorn::inkey(1);
    // The parts come back from parsefilename for the caller to release with free, once per round
    // after they have been printed.
    std::free(parts);
  }
}
