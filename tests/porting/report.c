/* report.c: a depreciation report as a 1989 program printed it, with the day it was made:
   the DOS clock beside the C library's time(), the library's round(value, places) beside
   C99's round(x), and long results printed with %ld. */
#include <dos.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "qorn.h"

int main(int argc, char** argv) {
  double cost = argc > 1 ? atof(argv[1]) : 10000.0;
  double salvage = argc > 2 ? atof(argv[2]) : 1000.0;
  int life = argc > 3 ? atoi(argv[3]) : 5;
  int year;
  struct date today;
  struct time now;
  time_t seconds = time(NULL);
  char when[QORN_DATE_TEXT_SIZE];
  char* weekday;
  ddate start = {88, 1, 0}, end = {88, 29, 1};
  char tens[34];
  char *from, *to;

  getdate(&today);
  gettime(&now);
  today.da_year -= 1900; /* form 9 holds the year less 1900 */
  date_convert(&today, when, 9, 12);
  today.da_year += 1900;
  weekday = Days[dayofweek(
      CaltoJul(CalCenttoCal(today.da_year * 10000.0 + today.da_mon * 100 + today.da_day)))];
  printf("Depreciation report of %s, a %s\n", when, weekday);
  printf("time() agrees on the year: %s\n",
         localtime(&seconds)->tm_year + 1900 >= 1980 ? "yes" : "no");
  printf("clock read at %02d:%02d\n", now.ti_hour, now.ti_min);
  printf("Cost %.2f, salvage %.2f, life %d years\n\n", cost, salvage, life);
  printf("Year  Straight line  Sum of digits  Declining bal  Accumulated\n");
  for (year = 1; year <= life; ++year) {
    printf("%4d  %13.2f  %13.2f  %13.2f  %11.2f\n", year,
           round(depreciation(cost, salvage, life, year, 1), 2),
           round(depreciation(cost, salvage, life, year, 2), 2),
           round(depreciation(cost, salvage, life, year, 3), 2),
           round(accum_dep(cost, salvage, life, year, 2), 2));
  }
  printf("\nC99 round(2.5) = %.1f, round(2.345, 2) = %.2f\n", round(2.5), round(2.345, 2));
  from = ddatetostr(&start);
  to = ddatetostr(&end);
  printf("days from %s to %s: %ld, back: %ld\n", from, to, diffddate(&start, &end),
         diffddate(&end, &start));
  free(from);
  free(to);
  printf("summation(300) wraps to %d, %s\n", summation(300), itoa(summation(300), tens, 10));
  return 0;
}
