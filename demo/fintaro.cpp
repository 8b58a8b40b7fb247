// fintaro: lists the media id byte of every drive that answers, A: to Y:.
#include <qorn.h>

int main() {
  qorn::pc::dos_printf("Fintaro  -  a demonstration of disktype() from QORN\n\n");
  for (int drive = 1; drive <= 25; ++drive) {
    std::uint8_t id = qorn::disktype(static_cast<char>(drive));
    if (id != 1) qorn::pc::dos_printf("Drive %c: has an id byte of %X\n", 64 + drive, id);
  }
  qorn::pc::dos_printf("\nSee ibm for explanations of the id byte\n");
  return 0;
}
