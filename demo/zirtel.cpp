// zirtel: shows time_convert at work on the current time.
//   zirtel stype dtype
#include "program_info.h"

#include <qorn.h>

#include <cstdio>
#include <cstdlib>

namespace {

using qorn::pc::dos_printf;

using qorn::time_form_kind;

// What a converted value is held in: the time record, a double or a text.
struct holder {
  qorn::pc::time record;
  double number;
  char text[80];
};
static_assert(sizeof(holder::text) >= qorn::TIME_TEXT_SIZE, "the text holds any form");

// Gives time_convert the member that matches the form's kind. A text form, or any kind the switch
// does not name, gets the text buffer.
void* place_for(holder& h, const qorn::time_form& form) {
  switch (form.kind) {
    case time_form_kind::time_record:
      return &h.record;
    case time_form_kind::number:
      return &h.number;
    case time_form_kind::text:
      break;
  }
  return h.text;
}

// Prints the member that place_for chose, so both functions must be given the same form.
void print_held(const holder& h, const qorn::time_form& form) {
  switch (form.kind) {
    case time_form_kind::time_record:
      dos_printf("%d %d %d %d", h.record.ti_hour, h.record.ti_min, h.record.ti_sec,
                 h.record.ti_hund);
      break;
    case time_form_kind::number:
      dos_printf("%lf", h.number);
      break;
    case time_form_kind::text:
      dos_printf("%s", h.text);
      break;
  }
}

// atol's 32-bit long, narrowed to a 16-bit int.
std::int16_t form_argument(const char* text) {
  // Values outside 16 bits wrap when narrowed on usual targets, so 65537 becomes form 1 instead of
  // being refused.
  auto value = static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
  return static_cast<std::int16_t>(value);
}

const char* const help_format =
    "Usage: zirtel STYPE DTYPE\n"
    "Converts the current time into numbered time form STYPE, then that value into\n"
    "form DTYPE, and prints both. Forms 1 to %d, e.g. 1 1:05 PM, 6 13:05:09.07,\n"
    "7 the time record, 8 hundredths since midnight, 15 13h 5m 9s 7c, 21 13:05:09.07.\n"
    "The time is the emulated PC's: the host's, or the one QORN_TIME sets.\n"
    "\n"
    "Exit status: 0 converted; 1 with fewer than two arguments (usage text);\n"
    "2 when a form number is outside 1 to %d.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

}  // namespace

int main(int argc, char** argv) {
  char help_text[1024];
  // Both %d in the help text take the form count, which is the highest valid form number.
  std::snprintf(help_text, sizeof help_text, help_format, int{qorn::time_form_count},
                int{qorn::time_form_count});
  qorn_demo::answer_help_and_version(argc, argv, "zirtel", help_text);
  // With fewer than two form numbers, the program prints the usage text and exits with status 1.
  if (argc < 3) {
    dos_printf("Zirtel is a demonstration program of the time conversions of QORN.\n\n");
    dos_printf("Usage:  zirtel stype dtype\n\n");
    dos_printf("    zirtel will convert the current time from stype format\n");
    dos_printf("    to dtype format. See QORN.DOC for more details\n");
    return 1;
  }
  std::int16_t stype = form_argument(argv[1]);
  std::int16_t dtype = form_argument(argv[2]);
  const qorn::time_form* source_form = qorn::find_time_form(stype);
  const qorn::time_form* destination_form = qorn::find_time_form(dtype);
  // find_time_form gives null for a number that has no form, which stops the run with status 2
  // before any conversion.
  if (!source_form || !destination_form) {
    dos_printf("Invalid format (must be 1-%d)\n", int{qorn::time_form_count});
    return 2;
  }

  qorn::pc::time now{};
  qorn::pc::gettime(&now);
  char current[80];
  // The time is written in the text that form 21 reads: hours unpadded and the rest two digits
  // each, for example 13:05:09.07.
  std::snprintf(current, sizeof current, "%d:%02d:%02d.%02d", now.ti_hour, now.ti_min, now.ti_sec,
                now.ti_hund);
  dos_printf("Current time: %s\nStype %d:  ", current, stype);

  holder source{};
  // Converts from form 21 into stype, storing the result in the member that the form's kind
  // selects.
  qorn::time_convert(current, place_for(source, *source_form), 21, stype);
  print_held(source, *source_form);

  dos_printf("   ->   Dtype %d:  ", dtype);
  holder destination{};
  // The second step reads the value the first step stored, so the chain runs from 21 to stype to
  // dtype.
  qorn::time_convert(place_for(source, *source_form), place_for(destination, *destination_form),
                     stype, dtype);
  print_held(destination, *destination_form);

  dos_printf("\n");
  return 0;
}
