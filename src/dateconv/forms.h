// The 43 numbered date forms: how each one is read and written.
//
// The table is constexpr so that the text readers and writers can be specialised for each
// form at compile time: the generic loops over fields and styles cost more than the
// conversion itself.
#pragma once

#include <qorn/dateconv.h>

#include <cstdint>
#include <iterator>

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
  bool month_table;      // writing looks up the month in a table: it must be 1..12
  char separator;        // numbers: the character between the numbers
  text_field fields[3];  // text forms: fields in written order
  std::uint8_t month_at, day_at, year_at;  // numbers: where each field stands in fields
  char joins[2][3];                        // text forms: what is written between the fields
};

namespace layout {

inline constexpr text_field M{field::month, style::plain};
inline constexpr text_field D{field::day, style::plain};
inline constexpr text_field Y{field::year, style::plain};
inline constexpr text_field M2{field::month, style::zero2};
inline constexpr text_field D2{field::day, style::zero2};
inline constexpr text_field Y2{field::year, style::zero2};
inline constexpr text_field Y4{field::year, style::blank4};
inline constexpr text_field ABBR{field::abbreviation, style::text};
inline constexpr text_field NAME{field::name, style::text};

constexpr std::uint8_t place_of(field what, text_field a, text_field b) {
  return a.what == what ? 0 : b.what == what ? 1 : 2;
}

constexpr form_layout numbers(bool full_year, char separator, text_field a, text_field b,
                              text_field c) {
  return {family::numbers,
          full_year,
          false,
          separator,
          {a, b, c},
          place_of(field::month, a, b),
          place_of(field::day, a, b),
          place_of(field::year, a, b),
          {{separator, 0, 0}, {separator, 0, 0}}};
}

// Day-first texts join with one character, month-first ones with " " and ", ".
constexpr form_layout words(family kind, bool full_year, text_field a, text_field b, text_field c,
                            char join) {
  if (kind == family::month_first)
    return {kind, full_year, true, 0, {a, b, c}, 0, 0, 0, {{' ', 0, 0}, {',', ' ', 0}}};
  return {kind, full_year, true, 0, {a, b, c}, 0, 0, 0, {{join, 0, 0}, {join, 0, 0}}};
}

constexpr form_layout value(family kind) {
  bool julian = kind == family::jula || kind == family::julb;
  return {kind, false, julian, 0, {}, 0, 0, 0, {}};
}

inline constexpr family MF = family::month_first;
inline constexpr family DF = family::day_first;

}  // namespace layout

// Indexed by form number; entry 0 is unused. One row per form of the public date_forms.
inline constexpr form_layout forms[] = {
    layout::value(family::numbers),  // unused
    layout::numbers(false, '-', layout::M2, layout::D2, layout::Y2),
    layout::numbers(false, '-', layout::D2, layout::M2, layout::Y2),
    layout::numbers(false, '-', layout::Y2, layout::M2, layout::D2),
    layout::value(family::calendar),
    layout::value(family::calcent),
    layout::value(family::jule),
    layout::value(family::jula),
    layout::value(family::julb),
    layout::value(family::dos_date),
    layout::value(family::ddate_record),  // 10
    layout::words(layout::MF, true, layout::ABBR, layout::D, layout::Y, ' '),
    layout::words(layout::MF, true, layout::NAME, layout::D, layout::Y, ' '),
    layout::numbers(false, '/', layout::M2, layout::D2, layout::Y2),
    layout::numbers(false, '/', layout::D2, layout::M2, layout::Y2),
    layout::numbers(false, '/', layout::Y2, layout::M2, layout::D2),
    layout::numbers(false, '-', layout::M, layout::D, layout::Y),
    layout::numbers(false, '-', layout::D, layout::M, layout::Y),
    layout::numbers(false, '-', layout::Y, layout::M, layout::D),
    layout::numbers(false, '/', layout::M, layout::D, layout::Y),
    layout::numbers(false, '/', layout::D, layout::M, layout::Y),  // 20
    layout::numbers(false, '/', layout::Y, layout::M, layout::D),
    layout::numbers(true, '-', layout::M2, layout::D2, layout::Y),
    layout::numbers(true, '-', layout::D2, layout::M2, layout::Y),
    layout::numbers(true, '-', layout::Y, layout::M2, layout::D2),
    layout::numbers(true, '/', layout::M2, layout::D2, layout::Y),
    layout::numbers(true, '/', layout::D2, layout::M2, layout::Y),
    layout::numbers(true, '/', layout::Y, layout::M2, layout::D2),
    layout::numbers(true, '-', layout::M, layout::D, layout::Y),
    layout::numbers(true, '-', layout::D, layout::M, layout::Y),
    layout::numbers(true, '-', layout::Y, layout::M, layout::D),  // 30
    layout::numbers(true, '/', layout::M, layout::D, layout::Y),
    layout::numbers(true, '/', layout::D, layout::M, layout::Y),
    layout::numbers(true, '/', layout::Y, layout::M, layout::D),
    layout::words(layout::DF, false, layout::D2, layout::ABBR, layout::Y2, '-'),
    layout::words(layout::DF, false, layout::D, layout::ABBR, layout::Y, '-'),
    layout::words(layout::DF, true, layout::D2, layout::ABBR, layout::Y, '-'),
    layout::words(layout::DF, true, layout::D, layout::ABBR, layout::Y, '-'),
    layout::words(layout::MF, true, layout::ABBR, layout::D2, layout::Y4, ' '),
    layout::words(layout::MF, true, layout::NAME, layout::D2, layout::Y4, ' '),
    layout::words(layout::DF, false, layout::D2, layout::ABBR, layout::Y2, ' '),  // 40
    layout::words(layout::DF, false, layout::D, layout::ABBR, layout::Y, ' '),
    layout::words(layout::DF, true, layout::D2, layout::ABBR, layout::Y, ' '),
    layout::words(layout::DF, true, layout::D, layout::ABBR, layout::Y, ' '),
};

static_assert(std::size(forms) == date_form_count + 1, "one layout for every public form");

// The public kind of a layout's family.
constexpr date_form_kind kind_of(family kind) {
  switch (kind) {
    case family::numbers:
    case family::month_first:
    case family::day_first:
      return date_form_kind::text;
    case family::dos_date:
      return date_form_kind::dos_date;
    case family::ddate_record:
      return date_form_kind::ddate_record;
    default:
      return date_form_kind::number;
  }
}

constexpr bool layouts_match_public_forms() {
  for (std::int16_t n = 1; n <= date_form_count; ++n)
    if (date_forms[n - 1].number != n || date_forms[n - 1].kind != kind_of(forms[n].kind))
      return false;
  return true;
}
static_assert(layouts_match_public_forms(), "date_forms and the layouts disagree");

// The readers of the month-word texts, which gain nothing from specialising. Each fills
// *date and returns true, or returns false.
bool read_month_first(const char* text, bool full_names, workdate* date);
bool read_day_first(const char* text, bool full_year, workdate* date);

}  // namespace qorn::dateconv
