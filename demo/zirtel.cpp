// zirtel: shows time_convert at work on the current time.
//   zirtel stype dtype
#include "program_info.h"

#include <qorn.h>

#include <cstdio>
#include <cstdlib>

namespace {

using qorn::pc::dos_printf;

// What a converted value is held in: the time record, a double or a text.
struct holder {
  qorn::pc::time record;
  double number;
  char text[80];
};

bool is_number_form(std::int16_t form) {
  return form >= 8 && form <= 12;
}

void* place_for(holder& h, std::int16_t form) {
  if (form == 7) return &h.record;
  if (is_number_form(form)) return &h.number;
  return h.text;
}

void print_held(const holder& h, std::int16_t form) {
  if (form == 7)
    dos_printf("%d %d %d %d", h.record.ti_hour, h.record.ti_min, h.record.ti_sec, h.record.ti_hund);
  else if (is_number_form(form))
    dos_printf("%lf", h.number);
  else
    dos_printf("%s", h.text);
}

// atol's 32-bit long, narrowed to a 16-bit int.
std::int16_t form_argument(const char* text) {
  auto value = static_cast<std::int32_t>(std::strtol(text, nullptr, 10));
  return static_cast<std::int16_t>(value);
}

bool is_form(std::int16_t form) {
  return form >= 1 && form <= 24;
}

}  // namespace

const char* const help_text =
    "Usage: zirtel STYPE DTYPE\n"
    "Converts the current time into numbered time form STYPE, then that value into\n"
    "form DTYPE, and prints both. Forms 1 to 24, e.g. 1 1:05 PM, 6 13:05:09.07,\n"
    "7 the time record, 8 hundredths since midnight, 15 13h 5m 9s 7c, 21 13:05:09.07.\n"
    "The time is the emulated PC's: the host's, or the one QORN_TIME sets.\n"
    "\n"
    "Exit status: 0 converted; 1 with fewer than two arguments (usage text);\n"
    "2 when a form number is outside 1 to 24.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the library's version and exit\n";

int main(int argc, char** argv) {
  qorn_demo::answer_help_and_version(argc, argv, "zirtel", help_text);
  if (argc < 3) {
    dos_printf("Zirtel is a demonstration program of the time conversions of QORN.\n\n");
    dos_printf("Usage:  zirtel stype dtype\n\n");
    dos_printf("    zirtel will convert the current time from stype format\n");
    dos_printf("    to dtype format. See QORN.DOC for more details\n");
    return 1;
  }
  std::int16_t stype = form_argument(argv[1]);
  std::int16_t dtype = form_argument(argv[2]);
  if (!is_form(stype) || !is_form(dtype)) {
    dos_printf("Invalid format (must be 1-24)\n");
    return 2;
  }

  qorn::pc::time now{};
  qorn::pc::gettime(&now);
  char current[80];
  std::snprintf(current, sizeof current, "%d:%02d:%02d.%02d", now.ti_hour, now.ti_min, now.ti_sec,
                now.ti_hund);
  dos_printf("Current time: %s\nStype %d:  ", current, stype);

  holder source{};
  qorn::time_convert(current, place_for(source, stype), 21, stype);
  print_held(source, stype);

  dos_printf("   ->   Dtype %d:  ", dtype);
  holder destination{};
  qorn::time_convert(place_for(source, stype), place_for(destination, dtype), stype, dtype);
  print_held(destination, dtype);

  dos_printf("\n");
  return 0;
}
