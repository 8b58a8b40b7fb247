// ravlo: writes a chart of today's date in every form of the date library, one row
// per source form, to the file named on the command line.
#include "program_info.h"

#include <qorn.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace qorn;

const char* const usage_lines[] = {
    "Ravlo is a demonstration program for the date conversions of QORN.\n\n",
    "Usage:  ravlo filename.ext\n\n",
    "    ravlo will write to the file you specify a small chart\n",
    "    of possible date conversions. Cross index the date formats\n",
    "    you wish to convert. If the entry is 0 (zero) there is no\n",
    "    conversion presently available. Otherwise today's date will\n",
    "    appear in the format specified in the To column.\n\n",
    "In the works is a generic date conversion function that can convert\n",
    "over 40 different date formats quickly and easily. See QORN.DOC for\n",
    "more details.",
};

[[noreturn]] void usage() {
  for (const char* line : usage_lines) pc::dos_printf("%s", line);
  pc::dos_flush();
  std::exit(1);
}

// One current value per column; a row changes only the columns it converts into.
struct columns {
  char usa[12] = "", euro[12] = "", jap[12] = "";
  double cal = 0.0, cal_cent = 0.0, jul_e = 0.0, jul_a = 0.0, jul_b = 0.0;
  ddate record{};
};

// Copies text into buffer, cut to fit.
template <std::size_t N>
void copy_cut(char (&buffer)[N], const char* text) {
  std::size_t length = std::min(std::strlen(text), N - 1);
  std::memcpy(buffer, text, length);
  buffer[length] = '\0';
}

// Takes over a text the library made: copied into the buffer, then released. A text
// the library could not make shows empty; one longer than the buffer is cut.
template <std::size_t N>
void take_text(char (&buffer)[N], char* text) {
  copy_cut(buffer, text ? text : "");
  std::free(text);
}

// The same for a record; one the library could not make shows as all zeros.
void take_record(ddate& column, ddate* record) {
  column = record ? *record : ddate{};
  std::free(record);
}

// Today's date as "%02d-%02d-%02d" of three numbers, cut to the column if need be.
void start_text(char (&column)[12], int first, int second, int third) {
  char text[40];
  std::snprintf(text, sizeof text, "%02d-%02d-%02d", first, second, third);
  copy_cut(column, text);
}

void take_greg_texts(columns& c, char* usa, char* euro, char* jap) {
  take_text(c.usa, usa);
  take_text(c.euro, euro);
  take_text(c.jap, jap);
}

void write_row(std::FILE* chart, const char* label, const columns& c) {
  std::fprintf(chart,
               "%-11s%s  %s  %s  %10.2f  %10.2f  %10.2f  %10.2f  %10.2f       %02d   %02d   %d\n",
               label, c.usa, c.euro, c.jap, c.cal, c.cal_cent, c.jul_e, c.jul_a, c.jul_b,
               c.record.mo, c.record.da, c.record.yr);
}

void write_chart(std::FILE* chart, const char* today_usa, columns& c) {
  std::fprintf(chart, "DATEQN\n\n");
  std::fprintf(chart,
               "      To   Greg-USA  Greg-Eur  Greg-Jap  Calendar    CalCent     Jul-E       "
               "Jul-A       Jul-B       dd-> mon  day  year\n");
  std::fprintf(chart, "From\n");

  c.cal = GregtoCal(c.usa);
  c.cal_cent = GregtoCalCent(c.usa);
  write_row(chart, "Greg-USA", c);

  c.cal = GregEurotoCal(c.euro);
  c.cal_cent = GregEurotoCalCent(c.euro);
  write_row(chart, "Greg-Euro", c);

  c.cal = GregJaptoCal(c.jap);
  c.cal_cent = GregJaptoCalCent(c.jap);
  write_row(chart, "Greg-Jap", c);

  take_greg_texts(c, CaltoGreg(c.cal), CaltoGregEuro(c.cal), CaltoGregJap(c.cal));
  c.jul_e = CaltoJul(c.cal);
  c.jul_a = CaltoJulA(c.cal);
  c.jul_b = CaltoJulB(c.cal);
  c.cal_cent = CaltoCalCent(c.cal);
  write_row(chart, "Calendar", c);

  c.cal = CalCenttoCal(c.cal_cent);
  write_row(chart, "Cal-Cent", c);

  take_greg_texts(c, JultoGreg(c.jul_e), JultoGregEuro(c.jul_e), JultoGregJap(c.jul_e));
  c.cal = JultoCal(c.jul_e);
  c.cal_cent = JultoCalCent(c.jul_e);
  take_record(c.record, Jultoddate(c.jul_e));
  write_row(chart, "Jul-E", c);

  c.jul_a = CaltoJulA(c.cal);
  take_greg_texts(c, JulAtoGreg(c.jul_a), JulAtoGregEuro(c.jul_a), JulAtoGregJap(c.jul_a));
  c.cal = JulAtoCal(c.jul_a);
  c.cal_cent = JulAtoCalCent(c.jul_a);
  take_record(c.record, JulAtoddate(c.jul_a));
  write_row(chart, "Jul-A", c);

  c.jul_b = CaltoJulB(c.cal);
  take_greg_texts(c, JulBtoGreg(c.jul_b), JulBtoGregEuro(c.jul_b), JulBtoGregJap(c.jul_b));
  c.cal = JulBtoCal(c.jul_b);
  c.cal_cent = JulBtoCalCent(c.jul_b);
  take_record(c.record, JulBtoddate(c.jul_b));
  write_row(chart, "Jul-B", c);

  c.cal = c.cal_cent = c.jul_e = c.jul_a = c.jul_b = 0.0;
  take_greg_texts(c, CaltoGreg(0.0), CaltoGregEuro(0.0), CaltoGregJap(0.0));
  write_row(chart, "ddate", c);

  // The Greg-USA column holds the ddate row's text by now: start from today's own.
  std::int16_t weekday = dayofweek(CaltoJul(GregtoCal(today_usa)));
  std::fprintf(chart, "\nDay of week: %d   =   %s\n", weekday, Days[weekday]);
}

// The record through its short and full texts and back.
void write_record_block(std::FILE* chart, ddate& record) {
  char short_text[80], full_text[80];
  std::fprintf(chart, "       dd->mo dd->da dd->yr    short        full\n");

  take_text(short_text, ddatetoshort(&record));
  take_text(full_text, ddatetofull(&record));
  std::fprintf(chart, "ddate:   %2d     %2d     %2d       %s   %s\n", record.mo, record.da,
               record.yr, short_text, full_text);

  // The full buffer is shown empty on the next line; keep the text for reading back.
  char made_full[80];
  std::strcpy(made_full, full_text);

  take_record(record, shorttoddate(short_text));
  full_text[0] = '\0';
  std::fprintf(chart, "short:   %2d     %2d     %2d       %s   %s\n", record.mo, record.da,
               record.yr, short_text, full_text);

  take_record(record, fulltoddate(made_full));
  short_text[0] = '\0';
  std::strcpy(full_text, made_full);
  std::fprintf(chart, "full:    %2d     %2d     %2d       %s   %s\n", record.mo, record.da,
               record.yr, short_text, full_text);
}

}  // namespace

const char* const help_text =
    "Usage: ravlo FILE\n"
    "Writes to FILE a chart of today's date in every form of the QORN date library,\n"
    "one row per source form, with the day of the week and the ddate text forms below.\n"
    "Today is the emulated PC's date: the host's, or the one QORN_DATE sets\n"
    "(QORN_DATE=1988-03-15 ravlo chart.txt).\n"
    "\n"
    "Exit status: 0 when the chart was written; 1 without FILE or when FILE cannot\n"
    "be written (the usage text on standard output, the reason on standard error).\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "ravlo", help_text);
  if (argc < 2) usage();
  std::FILE* chart = std::fopen(argv[1], "w");
  if (!chart) {
    // Standard output keeps the original's usage text; the reason goes to standard error.
    std::fprintf(stderr, "ravlo: cannot create %s: %s\n", argv[1], std::strerror(errno));
    usage();
  }

  pc::date today{};
  pc::getdate(&today);
  columns c;
  int year = today.da_year - 1900;
  start_text(c.usa, today.da_mon, today.da_day, year);
  start_text(c.euro, today.da_day, today.da_mon, year);
  start_text(c.jap, year, today.da_mon, today.da_day);
  char today_usa[12];
  std::strcpy(today_usa, c.usa);

  write_chart(chart, today_usa, c);
  write_record_block(chart, c.record);

  // A chart that did not reach the disk (a full disk, say) is not a success.
  bool written = !std::ferror(chart);
  int saved_errno = errno;
  if (std::fclose(chart) != 0) {
    written = false;
    saved_errno = errno;
  }
  if (!written) {
    std::fprintf(stderr, "ravlo: cannot write %s: %s\n", argv[1], std::strerror(saved_errno));
    return 1;
  }
  return 0;
}
