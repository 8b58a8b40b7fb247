// fintaro: lists the media id byte of every drive that answers, A: to Y:.
#include "program_info.h"

#include <qorn.h>

namespace {

const char* const help_text =
    "Usage: fintaro\n"
    "Lists the media id byte of every DOS drive A: to Y: that answers (F8 for a fixed\n"
    "disk, F0 to FF for the floppy formats; see include/qorn/ibm.h). Drives are host\n"
    "directories: C: is /, and QORN_DRIVES maps more, with a media byte each\n"
    "(QORN_DRIVES='A=~/floppy:F0;D=/srv/data' fintaro). Exit status 0.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "fintaro", help_text);
  qorn::pc::dos_printf("Fintaro  -  a demonstration of disktype() from QORN\n\n");
  for (int drive = 1; drive <= 25; ++drive) {
    std::uint8_t id = qorn::disktype(static_cast<char>(drive));
    if (id != 1) qorn::pc::dos_printf("Drive %c: has an id byte of %X\n", 64 + drive, id);
  }
  qorn::pc::dos_printf("\nSee ibm for explanations of the id byte\n");
  return 0;
}
