/* files.c: DOS drives and the directory search, as a 1989 program listed files: the names
   and sizes that findfirst finds, each path taken apart and expanded. */
#include <dir.h>
#include <dos.h>
#include <stdio.h>
#include <stdlib.h>

#include "ibm.h"
#include "qorn.h"

int main(int argc, char** argv) {
  struct ffblk found;
  struct fatinfo fat;
  fileparts* parts;
  char directory[MAXDIR];
  char full[81];
  char cut[16];
  char pattern[15] = "*.TXT";
  const char* spec = argc > 1 ? argv[1] : "*.*";
  long total = 0;
  int done;

  printf("drive %c:, ", 'A' + getdisk());
  getcurdir(0, directory);
  printf("directory \\%s\n", directory);
  parts = parsefilename(spec);
  if (parts == NULL) return 1;
  printf("parsed [%c] [%s] [%s]\n", parts->drive ? parts->drive : ' ', parts->path, parts->name);
  free(parts);
  printf("expanded %s\n", expandfilespec(spec, full));
  printf("cut to 15: %s\n", expandfilespec_sized(spec, cut, sizeof cut));
  printf("pattern %s\n", getfilespec(pattern));

  for (done = findfirst(spec, &found, FA_DIREC); !done; done = findnext(&found)) {
    if (found.ff_attrib & FA_DIREC) {
      printf("%-12s <DIR>\n", found.ff_name);
    } else {
      printf("%-12s %8ld\n", found.ff_name, found.ff_fsize);
      total += found.ff_fsize;
    }
  }
  printf("total %ld bytes\n", total);
  printf("dta is the record: %s\n", getdta() == (char*)&found ? "yes" : "no");
  getfat(0, &fat);
  printf("media %02X%s, disktype %02X\n", fat.fi_fatid, fat.fi_fatid == MEDIA_FIXED ? " fixed" : "",
         disktype(0));
  printf("isdir %d\n", isdir("."));
  return 0;
}
