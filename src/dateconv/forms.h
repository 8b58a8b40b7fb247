// The 43 numbered date forms: how each one is read and written.
#pragma once

#include <cstdint>

namespace qorn::dateconv {

// The date every conversion passes through. year is the year less 1900.
struct workdate {
  std::int16_t month;  // 1..12 for a real date; other values pass through where no table is used
  std::int16_t day;
  std::int16_t year;
};

enum class family : std::uint8_t {
  numbers,      // three decimal numbers and a separator
  month_first,  // month word, day, comma, year
  day_first,    // day, month abbreviation, year
  calendar,     // double: year * 10000 + month * 100 + day
  calcent,      // double: Calendar with the full year
  jule,         // double: Julian day number
  jula,         // double: year * 1000 + day of the year
  julb,         // double: Jul-A with the full year
  dos_date,     // qorn::pc::date, year field less 1900
  ddate_record  // qorn::ddate
};

enum class field : std::uint8_t { month, day, year, abbreviation, name };

// How a field is written: "%d", "%02d", "%4d" or "%s".
enum class style : std::uint8_t { plain, zero2, blank4, text };

struct text_field {
  field what;
  style how;
};

struct form_layout {
  family kind;
  bool full_year;        // the text or number carries year + 1900
  char separator;        // numbers: the character between the numbers
  text_field fields[3];  // text forms: fields in written order
  const char* joins[2];  // text forms: what is written between the fields
};

inline constexpr std::int16_t first_form = 1;
inline constexpr std::int16_t last_form = 43;

// Indexed by form number; entry 0 is unused.
extern const form_layout forms[last_form + 1];

// Reading fills *date and returns true, or returns false and leaves *date as it may.
bool read_numbers(const char* text, const form_layout& form, workdate* date);
bool read_month_first(const char* text, const form_layout& form, workdate* date);
bool read_day_first(const char* text, const form_layout& form, workdate* date);
bool read_value(const void* source, family kind, workdate* date);

// Writing returns false, having written nothing, when the date does not fit the form
// (a month outside 1..12 for a form that looks up a month table).
bool write_text(const workdate& date, const form_layout& form, char* text);
bool write_value(const workdate& date, family kind, void* destination);

}  // namespace qorn::dateconv
