// The date library: one calendar date in many forms and the conversions between them.
//
// Years come in two ways: the short year (year minus 1900, carried by the Greg
// texts, Calendar, Jul-A and the ddate record) and the full year (Cal-Cent, Jul-B).
// Months are 1..12 in every text and number form, 0..11 in ddate and in the month
// arguments below. Returned texts and records are zero-filled std::malloc/std::calloc
// blocks that belong to the caller, who releases them with std::free.
//
// The forms, for 15 March 1988:
//   Greg-USA 03-15-88   Greg-Euro 15-03-88   Greg-Jap 88-03-15
//   Calendar 880315.0   Cal-Cent 19880315.0  Jul-E 2447236.0 (Julian day number)
//   Jul-A 88075.0       Jul-B 1988075.0      ddate {yr 88, da 15, mo 2}
//   short text "Mar 15, 1988"                full text "March 15, 1988"
//
// Nothing here validates its input: call isvaliddate first where that matters.
//
// Arithmetic follows a 16-bit int: the parts of a number (year, month, day) are
// truncated toward zero into 16 bits. Where the rules below apply to input that the
// forms never produce, the library stays bounded as follows:
//  - A part that does not fit 16 bits (from a huge number, a digit run too long,
//    NaN or infinity) makes every function that has a failure result fail:
//    texts and records come back as nullptr, isvaliddate answers 0. Functions that
//    return a number carry on with the part wrapped into 16 bits as the PC's int
//    would (NaN and infinity count as 0); the result is then meaningless but defined.
//  - A text that would not fit its function's work buffer is never cut: the function
//    returns nullptr (texts), or 0 (isvaliddate). The limits are given per function.
//  - A reader given a nullptr text returns its failure result: nullptr for the
//    record readers, 0 from isvaliddate, 0.0 from the number readers.
//  - No table is ever indexed outside its bounds; the month rules per function below.
#pragma once

#include <qorn/export.h>

#include <cstdint>

namespace qorn {

// The date record.
struct ddate {
  std::int16_t yr;  // short year: year minus 1900
  std::int16_t da;  // day of the month, 1..31
  std::int16_t mo;  // month, 0 = January .. 11 = December
};

// Names and day counts. Days is indexed by dayofweek's result (0 = Sunday).
extern QORN_API const char* const Days[7];
extern QORN_API const char* const Months[12];
extern QORN_API const char* const MonthAbbr[12];
// Days of a common year before month m (0-based); the last entry is the year's length.
extern QORN_API const std::int16_t daylist[13] QORN_C_NAME(daylist);

// ---- Leap years, existing days, month names ----

// 1 when the year (short or full) is a leap year, else 0. Short years 1..99 follow the
// four-year rule, 0 stands for 1900; 100..999 are taken literally.
QORN_API std::uint8_t isleapyear(std::int16_t year);

// 1 when day da of month mo (0..11) of year yr (short or full) exists, else 0.
QORN_API std::uint8_t valid_date(std::int16_t mo, std::int16_t da, std::int16_t yr);

// The static full name of month mo (0..11), or nullptr outside that range.
QORN_API const char* monthexpand(std::int16_t mo);

// ---- ddate text forms ----

// Reads a Greg-USA text of exactly the shape mm-dd-yy ('-' or '/' at characters 2
// and 5; the year as written). nullptr for another shape, a day that does not exist,
// a text longer than 8 characters, a number beyond 16 bits, or no memory.
QORN_API ddate* strtoddate(const char* s);

// mm-dd-yy, each number with a leading 0 below 10 (03-07-05). The result is a 9-byte
// block; a record whose text would need more than 8 characters (a yr of 100 or more,
// a negative da or yr, a mo below -1) gives nullptr, as does a nullptr record or no
// memory.
QORN_API char* ddatetostr(const ddate* dd);

// "March 15, 1988" and "Mar 15, 1988" (the year is yr + 1900 in 16-bit arithmetic,
// so a yr above 30867 wraps to a negative year). Results are 20-byte
// blocks. nullptr for a mo outside 0..11 (there is no month name for it), for a text
// that would not fit 19 characters (only extreme da or yr values), a nullptr record
// or no memory.
QORN_API char* ddatetofull(const ddate* dd);
QORN_API char* ddatetoshort(const ddate* dd);

// Read a full ("March 15, 1988") or short ("Mar 15, 1988") text: the month word up to
// the first space (any case, whole word), then the first digit run (the day), a ',',
// and the next digit run (the full year; yr is that minus 1900). The day is not
// checked against the month. nullptr when the space, a name match, a digit run or the
// comma is missing, when the month word is longer than 19 characters, when the day,
// the year or the short year does not fit 16 bits, or no memory.
QORN_API ddate* fulltoddate(const char* s);
QORN_API ddate* shorttoddate(const char* s);

// ---- Day arithmetic ----

// Day of the year, 1 for 1 January: the lengths of months 0..mo-1, plus da. February
// has 28 + isleapyear(yr) days, April, June, September, November 30, every other
// month 31; no table is involved, so a mo above 11 counts each month past December as
// 31 days and a negative mo counts none. The sum wraps at 16 bits. A nullptr record
// gives 0.
QORN_API std::int16_t dayofyear(const ddate* dd);

// Days of the year after the date, 0 for 31 December: the lengths of months mo..11,
// minus da, by the same month rules (a mo above 11 counts no months, giving -da; a
// negative mo counts each month before January as 31 days). A nullptr record gives 0.
QORN_API std::int16_t daysleft(const ddate* dd);

// Days from a forward to b (negative when b comes first within one year). When a's
// year is later than b's the result is daysleft(a) + dayofyear(b): give the earlier
// date first. A nullptr record gives 0.
QORN_API std::int32_t diffddate(const ddate* a, const ddate* b);

// Day of the week of a Jul-E number: 0 = Sunday .. 6 = Saturday, always an index
// into Days. A fraction of one half or more rounds to the next day (Saturday's next
// is Sunday, 0). NaN and infinity give 0.
QORN_API std::int16_t dayofweek(double jd);

// ---- Serial-day conversions (from and to Calendar) ----
//
// A Calendar number x splits into year x / 10000, day x mod 100 and month as the
// rest, whatever the year's length, so a Cal-Cent number splits into its full year.

// "%02d-%02d-%d" of month, day, year: 03-15-88, 03-15-5, 01-01-100.
QORN_API char* CaltoGreg(double x);
// "%02d-%02d-%d" of day, month, year.
QORN_API char* CaltoGregEuro(double x);
// "%4d-%02d-%02d" when the year is above 100, else "%2d-%02d-%02d": 88-03-15, " 5-03-15".
QORN_API char* CaltoGregJap(double x);
// The Greg texts above are nullptr when a part does not fit 16 bits, when the text
// would need more than 19 characters (17 for CaltoGregJap), or no memory.

// The Julian day number. A year part below 100 is short (1900 added) after January
// and February have been counted as months 13 and 14 of the year before, so a short
// year 100 in January or February stands for 1999 and from March on for the year 100.
QORN_API double CaltoJul(double x);
// Short year x 1000 + day of the year; the leap day counts for isleapyear(year part).
// A month part outside 1..12 has no day of the year: the result is 0.0 (a number that
// isvaliddate rejects) instead of a look-up past the month table.
QORN_API double CaltoJulA(double x);
// (year part + 1900) x 1000 + day of the year; a month part outside 1..12 gives 0.0.
QORN_API double CaltoJulB(double x);
// x + 19000000 and x - 19000000.
QORN_API double CaltoCalCent(double x);
QORN_API double CalCenttoCal(double x);

// Greg texts to Calendar: the numbers are read as atol reads them from characters 0,
// 3 and 6 (year from 6 for USA and Euro, from 0 for Jap), the year as written.
// A position past the end of the text reads 0. GregJaptoCal needs a two-character
// year: the three-digit short year of a date after 1999 (101-01-15) moves month and
// day one place on, where atol reads "-01" and "-15", giving 1009885 (month part 98).
QORN_API double GregtoCal(const char* s);
QORN_API double GregEurotoCal(const char* s);
QORN_API double GregJaptoCal(const char* s);
// The same to Cal-Cent: a year below 100 gets 1900 added. GregJaptoCalCent takes a
// year of any length (88-03-15 and 1988-03-15 both give 19880315).
QORN_API double GregtoCalCent(const char* s);
QORN_API double GregEurotoCalCent(const char* s);
QORN_API double GregJaptoCalCent(const char* s);

// ---- Julian conversions ----
//
// Jul-E numbers are taken apart into the full year, month and day (true Gregorian
// dates from 1 March 1900 to 28 February 2100); Jul-A and Jul-B numbers into the
// year as written and the day of the year, read on daylist with the leap day when
// isleapyear(year). Day numbers outside the year are not rejected: 0 gives 0 January,
// 366 of a common year 32 December.
//
// Greg texts are "%02d-%02d-%02d" (a short year below 10 keeps its leading 0) and
// nullptr when a part does not fit 16 bits, when the text would need more than 15
// characters, or no memory. Records are nullptr under the same part rule or no memory.

QORN_API double JultoCal(double j);
QORN_API double JultoCalCent(double j);
QORN_API char* JultoGreg(double j);
QORN_API char* JultoGregEuro(double j);
QORN_API char* JultoGregJap(double j);
QORN_API ddate* Jultoddate(double j);

QORN_API double JulAtoCal(double x);
QORN_API double JulAtoCalCent(double x);  // a year below 100 gets 1900 added
QORN_API char* JulAtoGreg(double x);
QORN_API char* JulAtoGregEuro(double x);
QORN_API char* JulAtoGregJap(double x);
QORN_API ddate* JulAtoddate(double x);

QORN_API double JulBtoCal(double x);
QORN_API double JulBtoCalCent(double x);
QORN_API char* JulBtoGreg(double x);
QORN_API char* JulBtoGregEuro(double x);
QORN_API char* JulBtoGregJap(double x);
QORN_API ddate* JulBtoddate(double x);

// ---- Validation by form code ----
//
// 1 when date points to a well-formed, existing date in the form of code, else 0:
//   1 Greg-USA text   2 Greg-Euro text   3 Greg-Jap text     (separators '/', '-', ' ')
//   4 Calendar or Cal-Cent double        5, 6 Jul-A or Jul-B double
//   7 Jul-E double    8 qorn::pc::date record (as getdate fills it)
//   9 ddate record    10 short text      11 full text
// 0 as well for another code, a nullptr date, a text of more than 15 characters for
// codes 1 to 3, and any number (digit run or double part) that does not fit 16 bits.
QORN_API std::uint8_t isvaliddate(const void* date, std::int16_t code);

}  // namespace qorn
