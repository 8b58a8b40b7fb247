// Numbered date conversion: one calendar date from any of 43 numbered forms into any other.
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
// A text destination must hold date_convert_text_size bytes: every field is a 16-bit number
// or a month name, so no text is longer than "September -32768, -32768" (forms 12 and 39);
// the three-number texts take at most 21 bytes, the other word texts at most 19.
// Source and destination may be the same buffer.
#pragma once

#include <qorn/export.h>

#include <cstddef>
#include <cstdint>

namespace qorn {

inline constexpr std::size_t date_convert_text_size = 25;

QORN_API std::uint8_t date_convert(const void* source, void* destination, std::int16_t stype,
                                   std::int16_t dtype);

}  // namespace qorn
