/* files.c: DOS drives and the directory search, as a 1989 program listed files: the names
   and sizes that findfirst finds, each path taken apart and expanded, and a file picked
   from the list opened by its DOS path with fopen. */
#define QORN_DOS_FILE_CALLS 1 /* fopen and its kin take DOS paths */

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <dir.h>
#include <dos.h>

#include "ibm.h"
#include "qorn.h"

/* The first file that pattern finds, opened by its DOS path: its first line is printed. */
static void show_first(const char* pattern) {
  struct ffblk found;
  fileparts* parts = parsefilename(pattern);
  char path[3 + 81 + 256]; /* drive, colon, path, name */
  char line[81];
  FILE* in;
  if (parts == NULL || findfirst(pattern, &found, 0) != 0) {
    printf("no file %s\n", pattern);
    free(parts);
    return;
  }
  if (parts->drive)
    sprintf(path, "%c:%s%s", parts->drive, parts->path, found.ff_name);
  else
    sprintf(path, "%s%s", parts->path, found.ff_name);
  free(parts);
  in = fopen(path, "rt");
  if (in == NULL) {
    printf("cannot open %s: %s\n", path, strerror(errno));
    return;
  }
  if (fgets(line, sizeof line, in) == NULL) line[0] = 0;
  line[strcspn(line, "\n")] = 0;
  printf("read %s: %s\n", path, line);
  fclose(in);
}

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
  if (argc > 2) show_first(argv[2]);
  if (argc > 3) {
    FILE* outside = fopen(argv[3], "r");
    printf("%s: %s\n", argv[3],
           outside           ? "opened"
           : errno == EACCES ? "refused (EACCES)"
                             : strerror(errno));
    if (outside) fclose(outside);
  }
  return 0;
}
