// ponvex: today's date converted into one numbered date form, then from that into another.
#include "program_info.h"

#include <qorn.h>

#include <cstdio>
#include <cstdlib>

using qorn::pc::dos_printf;

namespace {

// One holder of every kind a form needs; only the member of the form's kind is used.
struct holder {
  double number;
  qorn::pc::date dos;
  qorn::ddate record;
  char text[80];
};

void print_value(const holder& value, std::int16_t form) {
  if (form >= 4 && form <= 8)
    dos_printf("%lf", value.number);
  else if (form == 9)
    dos_printf("%d %d %d", value.dos.da_day, value.dos.da_mon, value.dos.da_year);
  else if (form == 10)
    dos_printf("%d %d %d", value.record.da, value.record.mo, value.record.yr);
  else
    dos_printf("%s", value.text);
}

void* slot_for(holder& value, std::int16_t form) {
  if (form >= 4 && form <= 8) return &value.number;
  if (form == 9) return &value.dos;
  if (form == 10) return &value.record;
  return value.text;
}

bool is_form(std::int16_t form) {
  return form >= 1 && form <= 43;
}

}  // namespace

const char* const help_text =
    "Usage: ponvex STYPE DTYPE\n"
    "Converts today's date into numbered date form STYPE, then that value into form\n"
    "DTYPE, and prints both on one line. Forms 1 to 43, e.g. 1 03-07-88, 4 880307\n"
    "(Calendar), 6 2447228 (Julian day), 10 the ddate record, 12 March 7, 1988,\n"
    "24 1988-03-07. Today is the emulated PC's date: the host's, or QORN_DATE's.\n"
    "\n"
    "Exit status: 0 converted; 1 with fewer than two arguments (usage text);\n"
    "2 when a form number is outside 1 to 43.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "ponvex", help_text);
  if (argc < 3) {
    dos_printf("Ponvex is a demonstration program of the advanced date conversions of QORN.\n\n");
    dos_printf("Usage:  ponvex stype dtype\n\n");
    dos_printf("    ponvex will convert today's date from stype format\n");
    dos_printf("    to dtype format. See QORN.DOC for more details\n");
    qorn::pc::dos_flush();
    return 1;
  }
  auto stype = static_cast<std::int16_t>(std::atol(argv[1]));
  auto dtype = static_cast<std::int16_t>(std::atol(argv[2]));
  if (!is_form(stype) || !is_form(dtype)) {
    dos_printf("Invalid format (must be 1-43)\n");
    qorn::pc::dos_flush();
    return 2;
  }

  qorn::pc::date today{};
  qorn::pc::getdate(&today);
  char today_text[80];
  std::snprintf(today_text, sizeof today_text, "%2d-%2d-%2d", today.da_mon, today.da_day,
                today.da_year - 1900);
  dos_printf("Today's date: %s     Stype %d:  ", today_text, stype);

  holder source{};
  qorn::date_convert(today_text, slot_for(source, stype), 1, stype);
  print_value(source, stype);
  dos_printf("   ->   Dtype %d:  ", dtype);

  holder destination{};
  qorn::date_convert(slot_for(source, stype), slot_for(destination, dtype), stype, dtype);
  print_value(destination, dtype);
  dos_printf("\n");
  qorn::pc::dos_flush();
  return 0;
}
