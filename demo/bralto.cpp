// bralto: asks for a file specification, shows how it parses and expands, until Escape.
#include <cstdint>
#include <cstdlib>

#include <qorn.h>

int main() {
  char input[80];
  char output[81];
  const std::int16_t exits[1] = {27};
  for (;;) {
    qorn::pc::clrscr();
    qorn::pc::textattr(11);
    qorn::pc::cputs("Input a filespec (ESC to end):");
    qorn::pc::textattr(12);
    qorn::strfill(input, ' ', 59);
    if (qorn::getget(32, 1, input, 60, "X", 1, exits, 7) == 27) return 27;
    qorn::fileparts* parts = qorn::parsefilename(input);
    if (!parts) return 1;
    qorn::pc::gotoxy(1, 2);
    qorn::pc::textattr(14);
    qorn::pc::cprintf("Parsed -> %c    [%s]    [%s]\r\n", parts->drive, parts->path, parts->name);
    qorn::expandfilespec(input, output, sizeof output);
    qorn::pc::cprintf("Expanded -> [%s]\r\n", output);
    qorn::pc::textattr(12);
    qorn::pc::cputs("Press any key to continue");
    qorn::inkey(1);
    std::free(parts);
  }
}
