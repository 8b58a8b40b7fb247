// ponvex: today's date converted into one numbered date form, then from that into another.
#include "program_info.h"

#include <qorn.h>

#include <cstdio>
#include <cstdlib>

using qorn::pc::dos_printf;

namespace {

using qorn::date_form_kind;

// One holder of every kind a form needs; only the member of the form's kind is used.
struct holder {
  double number;
  qorn::pc::date dos;
  qorn::ddate record;
  char text[80];
};
// Compilation fails if text could not hold date_convert_text_size characters, so a text form
// written into it stays inside the array.
static_assert(sizeof(holder::text) >= qorn::date_convert_text_size, "the text holds any form");

// Prints the member that form.kind selects; both date records are shown as day, month and year.
void print_value(const holder& value, const qorn::date_form& form) {
  switch (form.kind) {
    case date_form_kind::number:
      dos_printf("%lf", value.number);
      break;
    case date_form_kind::dos_date:
      dos_printf("%d %d %d", value.dos.da_day, value.dos.da_mon, value.dos.da_year);
      break;
    case date_form_kind::ddate_record:
      dos_printf("%d %d %d", value.record.da, value.record.mo, value.record.yr);
      break;
    case date_form_kind::text:
      dos_printf("%s", value.text);
      break;
  }
}

// Gives date_convert the address of the member matching the form's kind; the text kind, and any
// kind not listed, get the text array.
void* slot_for(holder& value, const qorn::date_form& form) {
  switch (form.kind) {
    case date_form_kind::number:
      return &value.number;
    case date_form_kind::dos_date:
      return &value.dos;
    case date_form_kind::ddate_record:
      return &value.record;
    case date_form_kind::text:
      break;
  }
  return value.text;
}

const char* const help_format =
    "Usage: ponvex STYPE DTYPE\n"
    "Converts today's date into numbered date form STYPE, then that value into form\n"
    "DTYPE, and prints both on one line. Forms 1 to %d, e.g. 1 03-07-88, 4 880307\n"
    "(Calendar), 6 2447228 (Julian day), 10 the ddate record, 12 March 7, 1988,\n"
    "24 1988-03-07. Today is the emulated PC's date: the host's, or QORN_DATE's.\n"
    "\n"
    "Exit status: 0 converted; 1 with fewer than two arguments (usage text);\n"
    "2 when a form number is outside 1 to %d.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  char help_text[1024];
  // help_format has two %d conversions, both filled with the number of forms.
  std::snprintf(help_text, sizeof help_text, help_format, int{qorn::date_form_count},
                int{qorn::date_form_count});
  qorn_demo::answer_help_and_version(argc, argv, "ponvex", help_text);
  // Reached only when no --help or --version came first; fewer than two form numbers print the
  // usage text and exit with status 1.
  if (argc < 3) {
    dos_printf("Ponvex is a demonstration program of the advanced date conversions of QORN.\n\n");
    dos_printf("Usage:  ponvex stype dtype\n\n");
    dos_printf("    ponvex will convert today's date from stype format\n");
    dos_printf("    to dtype format. See QORN.DOC for more details\n");
    qorn::pc::dos_flush();
    return 1;
  }
  // atol turns a word that is not a number into 0, and the cast keeps 16 bits, so find_date_form
  // decides which numbers are accepted.
  auto stype = static_cast<std::int16_t>(std::atol(argv[1]));
  auto dtype = static_cast<std::int16_t>(std::atol(argv[2]));
  const qorn::date_form* source_form = qorn::find_date_form(stype);
  const qorn::date_form* destination_form = qorn::find_date_form(dtype);
  // A number with no form gives status 2 before anything is converted.
  if (!source_form || !destination_form) {
    dos_printf("Invalid format (must be 1-%d)\n", int{qorn::date_form_count});
    qorn::pc::dos_flush();
    return 2;
  }

  qorn::pc::date today{};
  qorn::pc::getdate(&today);
  char today_text[80];
  // Today as month-day-year text with two-digit fields padded by blanks: 7 March 1988 gives " 3-
  // 7-88".
  std::snprintf(today_text, sizeof today_text, "%2d-%2d-%2d", today.da_mon, today.da_day,
                today.da_year - 1900);
  dos_printf("Today's date: %s     Stype %d:  ", today_text, stype);

  holder source{};
  // The text is read as form 1 and written in form stype into the member of source that slot_for
  // picks.
  qorn::date_convert(today_text, slot_for(source, *source_form), 1, stype);
  print_value(source, *source_form);
  dos_printf("   ->   Dtype %d:  ", dtype);

  holder destination{};
  // The source member is read back as form stype, so the second conversion starts from the first
  // one's result, not from the text.
  qorn::date_convert(slot_for(source, *source_form), slot_for(destination, *destination_form),
                     stype, dtype);
  print_value(destination, *destination_form);
  dos_printf("\n");
  qorn::pc::dos_flush();
  return 0;
}
