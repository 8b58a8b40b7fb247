/* clashes.c: every name that the manual shares with the C library, both meanings used in one
   program: the DOS struct time beside time(), round(value, places) beside C99's round(x),
   the DOS getdate beside the C library's, the console's gettext beside libintl's. */
#define _GNU_SOURCE 1
#include <conio.h>
#include <dos.h>
#include <libintl.h>
#include <math.h>
#include <stdio.h>
#include <time.h>

#include "qorn.h"

int main(void) {
  struct time t;
  struct date d;
  time_t now = time(NULL);
  char cells[4] = {0, 0, 0, 0};
  gettime(&t);
  getdate(&d);
  printf("time() %s\n", now > 0 ? "ok" : "failed");
  printf("DOS date %04d-%02d-%02d\n", d.da_year, d.da_mon, d.da_day);
  printf("round %.1f %.1f %.2f\n", round(2.5), round(-2.5), round(123.456, 2));
  printf("gettext [%s]\n", gettext("untranslated"));
#if defined(__cplusplus) || (defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L)
  /* The C library's getdate reads through DATEMSK, which is not set: it answers NULL. */
  printf("C library getdate %s\n", getdate("2001-01-01") == NULL ? "NULL" : "a date");
#else
  printf("C library getdate %s\n", (getdate)("2001-01-01") == NULL ? "NULL" : "a date");
#endif
  printf("screen gettext %d\n", gettext(1, 1, 2, 1, cells));
  return 0;
}
