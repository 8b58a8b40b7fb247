// Numbered date conversion: one calendar date from any of 43 numbered forms into any other,
// and the table of those forms (date_forms) for callers that offer or size them.
//
// The source is read into a working date (month, day, year less 1900) and the working date
// is written in the destination form, so every pair of forms converts the same way. The
// form numbers and the shape of the texts are checked, never whether the date exists: a
// month of 13 or a day of 40 passes through every form that does not look up a month table.
//
// clang-format off
// Form Holds                    7 March 1988   Form Holds                    7 March 1988
//   1  "%02d-%02d-%02d" m d y   03-07-88        23  "%02d-%02d-%d" d m Y     07-03-1988
//   2  "%02d-%02d-%02d" d m y   07-03-88        24  "%d-%02d-%02d" Y m d     1988-03-07
//   3  "%02d-%02d-%02d" y m d   88-03-07        25  "%02d/%02d/%d" m d Y     03/07/1988
//   4  double Calendar          880307          26  "%02d/%02d/%d" d m Y     07/03/1988
//   5  double Cal-Cent          19880307        27  "%d/%02d/%02d" Y m d     1988/03/07
//   6  double Jul-E (day no.)   2447228         28  "%d-%d-%d" m d Y         3-7-1988
//   7  double Jul-A             88067           29  "%d-%d-%d" d m Y         7-3-1988
//   8  double Jul-B             1988067         30  "%d-%d-%d" Y m d         1988-3-7
//   9  pc::date, year less 1900 88, 7, 3        31  "%d/%d/%d" m d Y         3/7/1988
//  10  ddate                    88, 7, 2        32  "%d/%d/%d" d m Y         7/3/1988
//  11  "%s %d, %d" abbr d Y     Mar 7, 1988     33  "%d/%d/%d" Y m d         1988/3/7
//  12  "%s %d, %d" name d Y     March 7, 1988   34  "%02d-%s-%02d" d abbr y  07-Mar-88
//  13  "%02d/%02d/%02d" m d y   03/07/88        35  "%d-%s-%d" d abbr y      7-Mar-88
//  14  "%02d/%02d/%02d" d m y   07/03/88        36  "%02d-%s-%d" d abbr Y    07-Mar-1988
//  15  "%02d/%02d/%02d" y m d   88/03/07        37  "%d-%s-%d" d abbr Y      7-Mar-1988
//  16  "%d-%d-%d" m d y         3-7-88          38  "%s %02d, %4d" abbr d Y  Mar 07, 1988
//  17  "%d-%d-%d" d m y         7-3-88          39  "%s %02d, %4d" name d Y  March 07, 1988
//  18  "%d-%d-%d" y m d         88-3-7          40  "%02d %s %02d" d abbr y  07 Mar 88
//  19  "%d/%d/%d" m d y         3/7/88          41  "%d %s %d" d abbr y      7 Mar 88
//  20  "%d/%d/%d" d m y         7/3/88          42  "%02d %s %d" d abbr Y    07 Mar 1988
//  21  "%d/%d/%d" y m d         88/3/7          43  "%d %s %d" d abbr Y      7 Mar 1988
//  22  "%02d-%02d-%d" m d Y     03-07-1988
// clang-format on
//  (y: year less 1900, read and written unchanged; Y: the full year, less 1900 when read)
//
// Reading: the three-number texts take three numbers as scanf's "%d" does, separated by
// their form's '-' or '/'; the month-word texts find their word ignoring case. Numbers in
// texts and doubles are narrowed to 16 bits with wrap-around; NaN and infinities count 0.
//
// date_convert returns 1 when the destination was written, 0 when it was not, and on 0 the
// destination is untouched. It returns 0 when:
//  - source or destination is a null pointer, or a form number is outside 1..43;
//  - a three-number text holds fewer than three numbers with their separators;
//  - a month-first word text (11, 12, 38, 39) has no blank, its word is not a month name of
//    its form (any length: a word too long to be a name simply matches none), or the text
//    ends before the day's digit, before the ',' or before the year's digit;
//  - a day-first word text (34..37, 40..43) is shorter than 7 characters, the three
//    characters after the day and one separator are missing or name no month, or no digit
//    follows them;
//  - the month is outside 1..12 and the destination form looks up a month table (forms 7,
//    8, 11, 12 and 34..43).
//
// A text destination must hold the size date_forms gives for its form: every field is a 16-bit
// number or a month name, so no text is longer than "September -32768, -32768" (forms 12 and
// 39, date_convert_text_size bytes); the three-number texts take at most 21 bytes, the other
// word texts at most 19. A buffer of date_convert_text_size bytes holds any text form.
// Source and destination may be the same buffer.
#pragma once

#include <qorn/date.h>
#include <qorn/export.h>
#include <qorn/pc/dos.h>

#include <cstddef>
#include <cstdint>

namespace qorn {

inline constexpr std::size_t date_convert_text_size = 25;

// What a form's value is held in.
enum class date_form_kind : std::uint8_t {
  text,          // a zero-terminated text
  number,        // a double
  dos_date,      // a qorn::pc::date record
  ddate_record,  // a qorn::ddate record
};

// One numbered form as a caller needs to know it.
struct date_form {
  std::int16_t number;  // the form number
  date_form_kind kind;
  std::size_t size;     // bytes a destination needs: the longest text and its zero, or the value
  const char* layout;   // a short name of the layout
  const char* example;  // 7 March 1988 in the form (records: day, month, year fields)
};

inline constexpr std::int16_t date_form_count = 43;

// Every form, in form-number order: date_forms[n - 1] is form n.
// clang-format off
inline constexpr date_form date_forms[date_form_count] = {
    {1,  date_form_kind::text,         21,                     "MM-DD-YY",        "03-07-88"},
    {2,  date_form_kind::text,         21,                     "DD-MM-YY",        "07-03-88"},
    {3,  date_form_kind::text,         21,                     "YY-MM-DD",        "88-03-07"},
    {4,  date_form_kind::number,       sizeof(double),         "Calendar",        "880307"},
    {5,  date_form_kind::number,       sizeof(double),         "Cal-Cent",        "19880307"},
    {6,  date_form_kind::number,       sizeof(double),         "Julian day",      "2447228"},
    {7,  date_form_kind::number,       sizeof(double),         "Jul-A",           "88067"},
    {8,  date_form_kind::number,       sizeof(double),         "Jul-B",           "1988067"},
    {9,  date_form_kind::dos_date,     sizeof(pc::date),       "DOS date record", "7 3 88"},
    {10, date_form_kind::ddate_record, sizeof(ddate),          "ddate record",    "7 2 88"},
    {11, date_form_kind::text,         19,                     "Mon D, YYYY",     "Mar 7, 1988"},
    {12, date_form_kind::text,         date_convert_text_size, "Month D, YYYY",   "March 7, 1988"},
    {13, date_form_kind::text,         21,                     "MM/DD/YY",        "03/07/88"},
    {14, date_form_kind::text,         21,                     "DD/MM/YY",        "07/03/88"},
    {15, date_form_kind::text,         21,                     "YY/MM/DD",        "88/03/07"},
    {16, date_form_kind::text,         21,                     "M-D-YY",          "3-7-88"},
    {17, date_form_kind::text,         21,                     "D-M-YY",          "7-3-88"},
    {18, date_form_kind::text,         21,                     "YY-M-D",          "88-3-7"},
    {19, date_form_kind::text,         21,                     "M/D/YY",          "3/7/88"},
    {20, date_form_kind::text,         21,                     "D/M/YY",          "7/3/88"},
    {21, date_form_kind::text,         21,                     "YY/M/D",          "88/3/7"},
    {22, date_form_kind::text,         21,                     "MM-DD-YYYY",      "03-07-1988"},
    {23, date_form_kind::text,         21,                     "DD-MM-YYYY",      "07-03-1988"},
    {24, date_form_kind::text,         21,                     "YYYY-MM-DD",      "1988-03-07"},
    {25, date_form_kind::text,         21,                     "MM/DD/YYYY",      "03/07/1988"},
    {26, date_form_kind::text,         21,                     "DD/MM/YYYY",      "07/03/1988"},
    {27, date_form_kind::text,         21,                     "YYYY/MM/DD",      "1988/03/07"},
    {28, date_form_kind::text,         21,                     "M-D-YYYY",        "3-7-1988"},
    {29, date_form_kind::text,         21,                     "D-M-YYYY",        "7-3-1988"},
    {30, date_form_kind::text,         21,                     "YYYY-M-D",        "1988-3-7"},
    {31, date_form_kind::text,         21,                     "M/D/YYYY",        "3/7/1988"},
    {32, date_form_kind::text,         21,                     "D/M/YYYY",        "7/3/1988"},
    {33, date_form_kind::text,         21,                     "YYYY/M/D",        "1988/3/7"},
    {34, date_form_kind::text,         19,                     "DD-Mon-YY",       "07-Mar-88"},
    {35, date_form_kind::text,         19,                     "D-Mon-YY",        "7-Mar-88"},
    {36, date_form_kind::text,         19,                     "DD-Mon-YYYY",     "07-Mar-1988"},
    {37, date_form_kind::text,         19,                     "D-Mon-YYYY",      "7-Mar-1988"},
    {38, date_form_kind::text,         19,                     "Mon DD, YYYY",    "Mar 07, 1988"},
    {39, date_form_kind::text,         date_convert_text_size, "Month DD, YYYY",  "March 07, 1988"},
    {40, date_form_kind::text,         19,                     "DD Mon YY",       "07 Mar 88"},
    {41, date_form_kind::text,         19,                     "D Mon YY",        "7 Mar 88"},
    {42, date_form_kind::text,         19,                     "DD Mon YYYY",     "07 Mar 1988"},
    {43, date_form_kind::text,         19,                     "D Mon YYYY",      "7 Mar 1988"},
};
// clang-format on

// The row of form `number`, or nullptr for a number outside 1..date_form_count.
constexpr const date_form* find_date_form(std::int16_t number) {
  return number >= 1 && number <= date_form_count ? &date_forms[number - 1] : nullptr;
}

QORN_API std::uint8_t date_convert(const void* source, void* destination, std::int16_t stype,
                                   std::int16_t dtype);

}  // namespace qorn
