// The numbered time converter: one time of day in 24 numbered forms, and the table of
// those forms (time_forms) for callers that offer or size them.
//
//  Form  Value                                   13:05:09.07 written in it
//   1    text, 12-hour  "%d:%02d %cM"             1:05 PM
//   2    text, 24-hour  "%d:%02d"                 13:05
//   3    text, 12-hour  "%d:%02d:%02d %cM"        1:05:09 PM
//   4    text, 24-hour  "%d:%02d:%02d"            13:05:09
//   5    text, 12-hour  "%d:%02d:%02d.%02d %cM"   1:05:09.07 PM
//   6    text, 24-hour  "%d:%02d:%02d.%02d"       13:05:09.07
//   7    the DOS time record (qorn::pc::time)     minutes 5, hours 13, hundredths 7, seconds 9
//   8    double: hundredths of a second           4710907
//   9    double: seconds                          47109.07
//  10    double: minutes                          785.1511666...
//  11    double: hours                            13.0858527...
//  12    double: days                             0.5452438...
//  13    text  "%dh%2dm"                          13h 5m
//  14    text  "%dh%2dm%2ds"                      13h 5m 9s
//  15    text  "%dh%2dm%2ds%2dc"                  13h 5m 9s 7c
//  16    text, 12-hour  "%02d:%02d %cM"           01:05 PM
//  17    text, 24-hour  "%02d:%02d"               13:05
//  18    text, 12-hour  "%02d:%02d:%02d %cM"      01:05:09 PM
//  19    text, 24-hour  "%02d:%02d:%02d"          13:05:09
//  20    text, 12-hour  "%02d:%02d:%02d.%02d %cM" 01:05:09.07 PM
//  21    text, 24-hour  "%02d:%02d:%02d.%02d"     13:05:09.07
//  22    text  "%02dh%02dm"                       13h05m
//  23    text  "%02dh%02dm%02ds"                  13h05m09s
//  24    text  "%02dh%02dm%02ds%02dc"             13h05m09s07c
//
// Reading texts: every number may be preceded by white space and may carry a sign,
// as the C library's %d reads it; minutes and seconds take at most two characters,
// hours and hundredths any number of digits (kept to their low 16 bits). Reading
// stops at the first thing that does not fit the layout; the fields not reached stay
// 0 and nothing after the last field is looked at. A 12-hour text takes the first
// character after white space as its marker: P or p makes every hour but 12 an
// afternoon hour (hour + 12), anything else, a missing marker included, is morning
// (hour 12 becomes 0). Values are not range-checked: minutes of 75 pass through.
//
// Reading doubles: the value is brought to hundredths and split into days, hours,
// minutes, seconds and hundredths, each truncated toward zero and kept to its low 16
// bits; a NaN or infinite value reads as 0. Days survive only from one double form
// to another.
//
// Writing texts: exactly what sprintf gives with the form's format, the fields being
// 16-bit integers. Fields as extreme as -32768 make the longest texts: 16, 13, 23, 20,
// 30 and 27 characters for forms 1 to 6 (and 16 to 21), 14, 21 and 28 for forms 13 to
// 15 (and 22 to 24), plus the terminating zero. Nothing is ever written past the
// longest text of the form: a destination of the size time_forms gives for its form is
// enough, and one of TIME_TEXT_SIZE characters holds any of them.
#pragma once

#include <qorn/export.h>
#include <qorn/pc/dos.h>

#include <cstddef>
#include <cstdint>

namespace qorn {

// Converts the value at source, in form stype, into form dtype at destination.
// Returns 1 when the destination was written, 0 (destination untouched) when either
// form number is outside 1..24 or a pointer is null.
QORN_API std::uint8_t time_convert(const void* source, void* destination, std::int16_t stype,
                                   std::int16_t dtype);

// A text destination of this many characters is large enough for every text form.
inline constexpr std::size_t TIME_TEXT_SIZE = 31;

// What a form's value is held in.
enum class time_form_kind : std::uint8_t {
  text,         // a zero-terminated text
  number,       // a double
  time_record,  // a qorn::pc::time record
};

// One numbered form as a caller needs to know it.
struct time_form {
  std::int16_t number;  // the form number
  time_form_kind kind;
  std::size_t size;     // bytes a destination needs: the longest text and its zero, or the value
  const char* layout;   // a short name of the layout
  const char* example;  // 13:05:09.07 in the form (the record: hours, minutes, seconds, hundredths)
};

inline constexpr std::int16_t time_form_count = 24;

// Every form, in form-number order: time_forms[n - 1] is form n.
// clang-format off
inline constexpr time_form time_forms[time_form_count] = {
    {1,  time_form_kind::text,        17,               "H:MM AM",        "1:05 PM"},
    {2,  time_form_kind::text,        14,               "H:MM",           "13:05"},
    {3,  time_form_kind::text,        24,               "H:MM:SS AM",     "1:05:09 PM"},
    {4,  time_form_kind::text,        21,               "H:MM:SS",        "13:05:09"},
    {5,  time_form_kind::text,        TIME_TEXT_SIZE,   "H:MM:SS.hh AM",  "1:05:09.07 PM"},
    {6,  time_form_kind::text,        28,               "H:MM:SS.hh",     "13:05:09.07"},
    {7,  time_form_kind::time_record, sizeof(pc::time), "time record",    "13 5 9 7"},
    {8,  time_form_kind::number,      sizeof(double),   "hundredths",     "4710907"},
    {9,  time_form_kind::number,      sizeof(double),   "seconds",        "47109.07"},
    {10, time_form_kind::number,      sizeof(double),   "minutes",        "785.151167"},
    {11, time_form_kind::number,      sizeof(double),   "hours",          "13.085853"},
    {12, time_form_kind::number,      sizeof(double),   "days",           "0.545244"},
    {13, time_form_kind::text,        15,               "HhMMm",          "13h 5m"},
    {14, time_form_kind::text,        22,               "HhMMmSSs",       "13h 5m 9s"},
    {15, time_form_kind::text,        29,               "HhMMmSSsHHc",    "13h 5m 9s 7c"},
    {16, time_form_kind::text,        17,               "HH:MM AM",       "01:05 PM"},
    {17, time_form_kind::text,        14,               "HH:MM",          "13:05"},
    {18, time_form_kind::text,        24,               "HH:MM:SS AM",    "01:05:09 PM"},
    {19, time_form_kind::text,        21,               "HH:MM:SS",       "13:05:09"},
    {20, time_form_kind::text,        TIME_TEXT_SIZE,   "HH:MM:SS.hh AM", "01:05:09.07 PM"},
    {21, time_form_kind::text,        28,               "HH:MM:SS.hh",    "13:05:09.07"},
    {22, time_form_kind::text,        15,               "HHhMMm",         "13h05m"},
    {23, time_form_kind::text,        22,               "HHhMMmSSs",      "13h05m09s"},
    {24, time_form_kind::text,        29,               "HHhMMmSSsHHc",   "13h05m09s07c"},
};
// clang-format on

// The row of form `number`, or nullptr for a number outside 1..time_form_count.
constexpr const time_form* find_time_form(std::int16_t number) {
  return number >= 1 && number <= time_form_count ? &time_forms[number - 1] : nullptr;
}

}  // namespace qorn
