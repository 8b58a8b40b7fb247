// The layout of every numbered date form.
#include "dateconv/forms.h"

namespace qorn::dateconv {
namespace {

// Plain fields are written as "%d", the 2-suffixed ones as "%02d", Y4 as "%4d", and ABBR and NAME
// as the month's abbreviation or full name.
constexpr text_field M{field::month, style::plain};
constexpr text_field D{field::day, style::plain};
constexpr text_field Y{field::year, style::plain};
constexpr text_field M2{field::month, style::zero2};
constexpr text_field D2{field::day, style::zero2};
constexpr text_field Y2{field::year, style::zero2};
constexpr text_field Y4{field::year, style::blank4};
constexpr text_field ABBR{field::abbreviation, style::text};
constexpr text_field NAME{field::name, style::text};

// Both joins come from the separator: '-' gives "-" and any other character gives "/". Form 1
// writes month 3, day 7, year 88 as "03-07-88".
constexpr form_layout numbers(bool full_year, char separator, text_field a, text_field b,
                              text_field c) {
  return {family::numbers,
          full_year,
          separator,
          {a, b, c},
          {separator == '-' ? "-" : "/", separator == '-' ? "-" : "/"}};
}

// The separator stays 0, and the two join strings are written after the first and second field.
// With ABBR, D, Y and " ", ", " month 3, day 7, year 88 becomes "Mar 7, 1988".
constexpr form_layout words(family kind, bool full_year, text_field a, text_field b, text_field c,
                            const char* first_join, const char* second_join) {
  return {kind, full_year, 0, {a, b, c}, {first_join, second_join}};
}

// Rows for the number and record families: they carry only the family, with no fields and both
// joins null.
constexpr form_layout value(family kind) {
  return {kind, false, 0, {}, {nullptr, nullptr}};
}

// Short names that keep the rows of the table on one line.
constexpr family MF = family::month_first;
constexpr family DF = family::day_first;

}  // namespace

// Indexed by form number, so forms[n] describes form n and entry 0 is never a form. full_year rows
// write year + 1900: form 22 gives "03-07-1988" where form 1 gives "03-07-88". Rows 4 to 10 are
// the value families, 11, 12, 38 and 39 are month-first, 34 to 37 and 40 to 43 are day-first, and
// the rest are three numbers.
const form_layout forms[last_form + 1] = {
    value(family::numbers),  // unused
    numbers(false, '-', M2, D2, Y2),
    numbers(false, '-', D2, M2, Y2),
    numbers(false, '-', Y2, M2, D2),
    value(family::calendar),
    value(family::calcent),
    value(family::jule),
    value(family::jula),
    value(family::julb),
    value(family::dos_date),
    value(family::ddate_record),
    words(MF, true, ABBR, D, Y, " ", ", "),  // 11
    words(MF, true, NAME, D, Y, " ", ", "),
    numbers(false, '/', M2, D2, Y2),
    numbers(false, '/', D2, M2, Y2),
    numbers(false, '/', Y2, M2, D2),
    numbers(false, '-', M, D, Y),
    numbers(false, '-', D, M, Y),
    numbers(false, '-', Y, M, D),
    numbers(false, '/', M, D, Y),
    numbers(false, '/', D, M, Y),
    numbers(false, '/', Y, M, D),  // 21
    numbers(true, '-', M2, D2, Y),
    numbers(true, '-', D2, M2, Y),
    numbers(true, '-', Y, M2, D2),
    numbers(true, '/', M2, D2, Y),
    numbers(true, '/', D2, M2, Y),
    numbers(true, '/', Y, M2, D2),
    numbers(true, '-', M, D, Y),
    numbers(true, '-', D, M, Y),
    numbers(true, '-', Y, M, D),
    numbers(true, '/', M, D, Y),  // 31
    numbers(true, '/', D, M, Y),
    numbers(true, '/', Y, M, D),
    words(DF, false, D2, ABBR, Y2, "-", "-"),
    words(DF, false, D, ABBR, Y, "-", "-"),
    words(DF, true, D2, ABBR, Y, "-", "-"),
    words(DF, true, D, ABBR, Y, "-", "-"),
    words(MF, true, ABBR, D2, Y4, " ", ", "),
    words(MF, true, NAME, D2, Y4, " ", ", "),
    words(DF, false, D2, ABBR, Y2, " ", " "),
    words(DF, false, D, ABBR, Y, " ", " "),  // 41
    words(DF, true, D2, ABBR, Y, " ", " "),
    words(DF, true, D, ABBR, Y, " ", " "),
};

}  // namespace qorn::dateconv
