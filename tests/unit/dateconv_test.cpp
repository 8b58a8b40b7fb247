/*
 * Checks date_convert, which copies one date between 43 numbered forms: text forms, doubles (forms
 * 4 to 8), a DOS date record (9) and a ddate record (10). holder_for picks a destination of the
 * kind a form writes, slot exposes its raw storage, and convert calls date_convert with it and
 * trims text at its terminator. The march_7_1988 table holds one day in every form and drives the
 * write, read-back and all-pairs tests. Further tests cover reading spellings and numbers, the
 * arithmetic of numeric forms, failures that leave the destination untouched, text sizes against
 * sprintf, and reads that stay within their bounds.
 */
#include <gtest/gtest.h>
#include <qorn/date.h>
#include <qorn/dateconv.h>
#include <qorn/pc/dos.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "pc/dos/clock.h"

namespace {

using qorn::date_convert;
using qorn::ddate;
using DosDate = qorn::pc::date;

// What one form holds for a date.
using Value = std::variant<std::string, double, DosDate, ddate>;

Value holder_for(int form) {
  if (form >= 4 && form <= 8) return 0.0;
  if (form == 9) return DosDate{};
  if (form == 10) return ddate{};
  // Every other number gets 80 zero bytes, including numbers outside 1..43. A text shorter than
  // that therefore always ends inside the string.
  return std::string(80, '\0');
}

// For text this returns the string's characters, not the std::string object, because date_convert
// works on raw bytes.
void* slot(Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return s->data();
  if (auto* d = std::get_if<double>(&v)) return d;
  if (auto* r = std::get_if<DosDate>(&v)) return r;
  // Value has exactly four alternatives, so when none of the first three matched this can only be
  // the ddate.
  return &std::get<ddate>(v);
}

// Converts source (held as form stype) into form dtype; the result and the value written.
std::pair<int, Value> convert(const void* source, int stype, int dtype) {
  Value out = holder_for(dtype);
  // date_convert takes 16-bit form numbers, and a result of 1 means success. Only the int values
  // below 44 used here pass through the narrowing unchanged.
  int ok = date_convert(source, slot(out), static_cast<std::int16_t>(stype),
                        static_cast<std::int16_t>(dtype));
  // Trailing zeros are dropped so the result compares as a plain string: "03-07-88" leaves a size
  // of 8, not 80.
  if (auto* s = std::get_if<std::string>(&out)) s->resize(std::strlen(s->c_str()));
  return {ok, out};
}

std::string text_of(const char* source, int stype, int dtype) {
  auto [ok, out] = convert(source, stype, dtype);
  // Because this is EXPECT and not ASSERT, the test goes on after a failure. std::get throws if
  // dtype is not a text form, so callers pass only text destinations.
  EXPECT_EQ(ok, 1) << source << " from " << stype << " to " << dtype;
  return std::get<std::string>(out);
}

ddate record_of(const void* source, int stype) {
  auto [ok, out] = convert(source, stype, 10);
  EXPECT_EQ(ok, 1) << "from " << stype;
  return std::get<ddate>(out);
}

// year (less 1900), month 1..12, day, as a ddate compares.
void expect_date(const ddate& d, int year, int month, int day, const std::string& what) {
  // ddate months count from 0, so March is stored as mo == 2 and is compared here as 3.
  EXPECT_EQ(d.yr, year) << what;
  EXPECT_EQ(d.mo + 1, month) << what;
  EXPECT_EQ(d.da, day) << what;
}

// The alternative held by value tells which kind of destination the form uses. In the table the
// DOS record keeps a one-based month (DosDate{88, 7, 3}), while the ddate keeps a zero-based one
// (ddate{88, 7, 2}).
struct FormExample {
  int form;
  Value value;
};

// 7 March 1988 in every form.
const FormExample march_7_1988[] = {
    {1, "03-07-88"},        {2, "07-03-88"},       {3, "88-03-07"},        {4, 880307.0},
    {5, 19880307.0},        {6, 2447228.0},        {7, 88067.0},           {8, 1988067.0},
    {9, DosDate{88, 7, 3}}, {10, ddate{88, 7, 2}}, {11, "Mar 7, 1988"},    {12, "March 7, 1988"},
    {13, "03/07/88"},       {14, "07/03/88"},      {15, "88/03/07"},       {16, "3-7-88"},
    {17, "7-3-88"},         {18, "88-3-7"},        {19, "3/7/88"},         {20, "7/3/88"},
    {21, "88/3/7"},         {22, "03-07-1988"},    {23, "07-03-1988"},     {24, "1988-03-07"},
    {25, "03/07/1988"},     {26, "07/03/1988"},    {27, "1988/03/07"},     {28, "3-7-1988"},
    {29, "7-3-1988"},       {30, "1988-3-7"},      {31, "3/7/1988"},       {32, "7/3/1988"},
    {33, "1988/3/7"},       {34, "07-Mar-88"},     {35, "7-Mar-88"},       {36, "07-Mar-1988"},
    {37, "7-Mar-1988"},     {38, "Mar 07, 1988"},  {39, "March 07, 1988"}, {40, "07 Mar 88"},
    {41, "7 Mar 88"},       {42, "07 Mar 1988"},   {43, "7 Mar 1988"},
};

// Renders every kind as a string so that values of different kinds compare through EXPECT_EQ.
// Doubles get to_string's six decimals, and both record kinds list their fields as year, day,
// month.
std::string show(const Value& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  if (auto* r = std::get_if<DosDate>(&v))
    return std::to_string(r->da_year) + "," + std::to_string(r->da_day) + "," +
           std::to_string(r->da_mon);
  const auto& r = std::get<ddate>(v);
  return std::to_string(r.yr) + "," + std::to_string(r.da) + "," + std::to_string(r.mo);
}

TEST(DateConvert, WritesEveryFormOfSeventhMarch1988AndReadsItBack) {
  // Asserting the count catches a dropped or added row before the loop can pass on fewer forms.
  ASSERT_EQ(std::size(march_7_1988), 43u);
  for (const auto& example : march_7_1988) {
    auto [ok, written] = convert("03-07-88", 1, example.form);
    EXPECT_EQ(ok, 1) << "form " << example.form;
    EXPECT_EQ(show(written), show(example.value)) << "form " << example.form;

    Value source = example.value;
    // The added zero places a terminator inside the string's own size before its bytes are handed
    // over raw.
    if (auto* s = std::get_if<std::string>(&source)) s->push_back('\0');
    // For number and record forms, the cast only relabels the pointer; convert forwards the bytes
    // unchanged as void*.
    EXPECT_EQ(text_of(static_cast<const char*>(slot(source)), example.form, 1), "03-07-88")
        << "form " << example.form;
  }
}

// The published table of forms: one row per form in order, each of the kind its value is
// held in, sized for that value, and its example what date_convert writes for the day.
TEST(DateConvert, TableOfFormsDescribesEveryForm) {
  // Both tables must have the same number of rows, 43, so every form has exactly one example to
  // check against.
  ASSERT_EQ(std::size(qorn::date_forms), std::size(march_7_1988));
  for (const auto& example : march_7_1988) {
    SCOPED_TRACE(example.form);
    const qorn::date_form* form = qorn::find_date_form(static_cast<std::int16_t>(example.form));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->number, example.form);
    const Value& v = example.value;
    if (const auto* text = std::get_if<std::string>(&v)) {
      EXPECT_EQ(form->kind, qorn::date_form_kind::text);
      EXPECT_EQ(form->example, *text);
      EXPECT_LE(form->size, qorn::date_convert_text_size);
    } else if (const auto* number = std::get_if<double>(&v)) {
      EXPECT_EQ(form->kind, qorn::date_form_kind::number);
      EXPECT_EQ(form->size, sizeof(double));
      // atof of the example text must give the double exactly, e.g. "2447228" for form 6.
      EXPECT_EQ(std::atof(form->example), *number);
    } else if (const auto* dos = std::get_if<DosDate>(&v)) {
      EXPECT_EQ(form->kind, qorn::date_form_kind::dos_date);
      EXPECT_EQ(form->size, sizeof(DosDate));
      // The example lists the record's fields as stored, day month year. For the DOS row that
      // gives "7 3 88"; the ddate row below gives "7 2 88" because its month is zero-based.
      EXPECT_EQ(form->example, std::to_string(dos->da_day) + " " + std::to_string(dos->da_mon) +
                                   " " + std::to_string(dos->da_year));
    } else {
      const auto& record = std::get<ddate>(v);
      EXPECT_EQ(form->kind, qorn::date_form_kind::ddate_record);
      EXPECT_EQ(form->size, sizeof(ddate));
      EXPECT_EQ(form->example, std::to_string(record.da) + " " + std::to_string(record.mo) + " " +
                                   std::to_string(record.yr));
    }
  }
  // find_date_form answers nullptr for numbers on either side of 1..43, including the 16-bit
  // maximum.
  for (std::int16_t outside : {0, -1, 44, 32767}) EXPECT_EQ(qorn::find_date_form(outside), nullptr);
}

// 43 × 43 = 1849 conversions, each form into itself included, and each must reproduce the
// destination row exactly.
TEST(DateConvert, EveryFormConvertsIntoEveryOther) {
  for (const auto& from : march_7_1988) {
    Value source = from.value;
    if (auto* s = std::get_if<std::string>(&source)) s->push_back('\0');
    for (const auto& to : march_7_1988) {
      auto [ok, written] = convert(slot(source), from.form, to.form);
      EXPECT_EQ(ok, 1) << from.form << " -> " << to.form;
      EXPECT_EQ(show(written), show(to.value)) << from.form << " -> " << to.form;
    }
  }
}

struct ReadCase {
  int form;
  const char* text;
  int year, month, day;  // year less 1900
};

// Rows show that reading is lenient: signs, trailing text and impossible days pass. A year of -1
// means 1899, and a day of -7 comes from "--7".
TEST(DateConvert, ReadsTextsInTheirVariousSpellings) {
  const ReadCase cases[] = {
      {13, "03/07/88", 88, 3, 7},
      {31, "3/7/1988", 88, 3, 7},
      {33, "1988/3/7", 88, 3, 7},
      {1, "3-7-88", 88, 3, 7},    // unpadded fields read like padded ones
      {1, " 3- 7-88", 88, 3, 7},  // white space before each number
      {1, "03-07-88 and more", 88, 3, 7},
      {3, "123-03-07", 123, 3, 7},  // a longer year passes unchanged
      {16, "+3--7-88", 88, 3, -7},  // signs as scanf takes them
      {22, "03-07-2000", 100, 3, 7},
      {11, "mar 7, 1988", 88, 3, 7},
      {11, "MAR 7, 1988", 88, 3, 7},
      {12, "mArCh 07,1988", 88, 3, 7},
      {38, "Mar x7 y, z1988", 88, 3, 7},  // the day and year are found past other text
      {39, "May 31, 2099", 199, 5, 31},
      {34, "07-Mar-88", 88, 3, 7},
      {34, "17-Mar-88", 88, 3, 17},
      {35, "7-Mar-88", 88, 3, 7},
      {35, "17-Mar-88", 88, 3, 17},
      {35, "7-Mar-8", 8, 3, 7},    // the shortest day-first text that reads
      {35, "7 mar 88", 88, 3, 7},  // any separator, any case
      {40, "07 DEC  88", 88, 12, 7},
      {43, "7 Mar 1988", 88, 3, 7},
      {37, "31-Dec-1899", -1, 12, 31},
      {36, "07-March-1988", 88, 3, 7},  // only three letters of the word are looked at
  };
  // Each text goes into a ddate, and its year, one-based month and day are checked.
  for (const auto& c : cases)
    expect_date(record_of(c.text, c.form), c.year, c.month, c.day,
                std::string(c.text) + " as form " + std::to_string(c.form));
}

struct NumberCase {
  int form;
  double value;
  int year, month, day;
};

// Rows with day numbers 0 and 366 (88000 gives 0 January, 87366 gives 32 December in a non-leap
// year) show that Jul-A does no range check.
TEST(DateConvert, ReadsNumbersByTheirArithmetic) {
  const NumberCase cases[] = {
      {4, 880307.0, 88, 3, 7},
      {5, 20000307.0, 100, 3, 7},
      {6, 2447228.0, 88, 3, 7},
      {6, 2415080.0, 0, 3, 1},     // 1 March 1900
      {6, 2488128.0, 200, 2, 28},  // 28 February 2100
      {7, 88060.0, 88, 2, 29},
      {7, 88061.0, 88, 3, 1},
      {7, 87060.0, 87, 3, 1},
      {7, 88000.0, 88, 1, 0},
      {7, 87366.0, 87, 12, 32},
      {8, 2000060.0, 100, 2, 29},  // Jul-B tests the full year: 2000 is a leap year
      {8, 2000061.0, 100, 3, 1},
      {8, 1900060.0, 0, 3, 1},
  };
  for (const auto& c : cases)
    expect_date(record_of(&c.value, c.form), c.year, c.month, c.day,
                std::to_string(c.value) + " as form " + std::to_string(c.form));
}

// Jul-A read the plain way: the last month k from 11 down whose daylist[k] is below d.
ddate jula_reference(double x) {
  // The year is the integer part of x / 1000, truncated toward zero, then narrowed to 16 bits. For
  // 88067.0 that gives y = 88 and d = 67.
  auto y = static_cast<std::int16_t>(static_cast<std::int32_t>(x / 1000.0));
  double d = x - y * 1000.0;
  bool leap = qorn::isleapyear(y) != 0;
  // In a leap year, day 60 is 29 February: day 29, month index 1.
  if (leap && d == 60.0) return ddate{y, 29, 1};
  // Later days lose one so the non-leap day list applies: 88061 becomes 60, the same as 87060, and
  // both read as 1 March.
  if (leap && d > 60.0) d -= 1.0;
  int k = 11;
  while (k > 0 && !(qorn::daylist[k] < d)) --k;
  // Both casts truncate, so a fraction such as .75 of a day is dropped toward zero.
  return ddate{y, static_cast<std::int16_t>(static_cast<std::int32_t>(d - qorn::daylist[k])),
               static_cast<std::int16_t>(k)};
}

TEST(DateConvert, ReadsJulAForEveryDayNumberAndFraction) {
  // 0.25 is exact in binary, so the steps add up without drift. Each base gives 3361 values,
  // covering negative, fractional and past-year-end day numbers, and the bases include the years
  // -1 and 100.
  for (double base : {87000.0, 88000.0, 100000.0, -1000.0})
    for (double d = -40.0; d <= 800.0; d += 0.25) {
      double x = base + d;
      ddate want = jula_reference(x);
      expect_date(record_of(&x, 7), want.yr, want.mo + 1, want.da, std::to_string(x));
    }
}

TEST(DateConvert, WritesNumbersByTheirArithmetic) {
  auto number = [](const char* text, int form) {
    auto [ok, out] = convert(text, 24, form);
    EXPECT_EQ(ok, 1);
    return std::get<double>(out);
  };
  // 1 March 1988 is day 61 of leap year 88: 31 + 29 + 1.
  EXPECT_EQ(number("1988-03-01", 7), 88061.0);
  EXPECT_EQ(number("1988-02-28", 7), 88059.0);
  EXPECT_EQ(number("1988-01-15", 6), 2447176.0);
  // The leap test sees the working year 100, the year 100: not a leap year.
  EXPECT_EQ(number("2000-03-01", 8), 2000060.0);
  EXPECT_EQ(number("2000-03-01", 7), 100060.0);
  EXPECT_EQ(number("2000-03-07", 5), 20000307.0);
  // Year 1899 is working year -1, so the result is -1 × 10000 + 1231 = -8769.
  EXPECT_EQ(number("1899-12-31", 4), -10000.0 + 1231.0);
}

TEST(DateConvert, KeepsTheWorkingYearAcrossCenturies) {
  const double calcent = 20000307.0;
  auto [ok1, usa] = convert(&calcent, 5, 1);
  // The working year 100 fills a %02d field as "100"; form 22 adds 1900 and prints 2000.
  EXPECT_EQ(std::get<std::string>(usa), "03-07-100");
  auto [ok2, full] = convert(&calcent, 5, 22);
  EXPECT_EQ(std::get<std::string>(full), "03-07-2000");

  // A record filled by getdate carries the full year, which form 9 takes as it stands.
  qorn::pc::clock_reading fixed{1988, 3, 7, 12, 0, 0, 0};
  qorn::pc::set_clock_for_testing(&fixed);
  DosDate today{};
  qorn::pc::getdate(&today);
  qorn::pc::set_clock_for_testing(nullptr);
  // getdate put 1988 in the record, and form 9 adds 1900 to it again: 1988 + 1900 = 3888.
  EXPECT_EQ(show(convert(&today, 9, 22).second), "03-07-3888");
}

TEST(DateConvert, PassesImpossibleDatesThroughFormsWithoutTables) {
  // Form 24 has no month table, so month 13 and day 40 pass into the text as they are.
  EXPECT_EQ(text_of("13-40-88", 1, 24), "1988-13-40");
  EXPECT_EQ(text_of("02-30-88", 1, 3), "88-02-30");
  EXPECT_EQ(text_of("00-00-00", 1, 16), "0-0-0");
  const double calendar = 881340.0;
  // Read as a yymmdd number, 881340 splits into 88, 13 and 40 with no check on the parts.
  EXPECT_EQ(show(convert(&calendar, 4, 1).second), "13-40-88");
}

// The DOS record's day and month are bytes: read as signed, written as their low 8 bits.
TEST(DateConvert, DosRecordFieldsAreSignedBytes) {
  DosDate odd{88, static_cast<char>(200), static_cast<char>(-3)};
  // Day 200 stored in a char reads as -56. With month -3 and form 16's m-d-y order, this gives
  // "-3--56-88".
  EXPECT_EQ(text_of(reinterpret_cast<const char*>(&odd), 9, 16), "-3--56-88");
  auto [ok, written] = convert("300-259-1988", 28, 9);
  EXPECT_EQ(ok, 1);
  // Form 28 reads month 300 and day 259. Their low 8 bits are 44 and 3, and the year is kept as
  // 1988 - 1900 = 88.
  EXPECT_EQ(show(written), "88,3,44");
}

// The destination is filled with a mark; a failed conversion must leave every byte of it.
struct Untouched : ::testing::Test {
  char destination[64];
  // The mark is refilled before every test, so an earlier test's writes cannot hide a failure.
  void SetUp() override { std::memset(destination, '#', sizeof destination); }
  void expect_fails(const void* source, int stype, int dtype) {
    EXPECT_EQ(date_convert(source, destination, static_cast<std::int16_t>(stype),
                           static_cast<std::int16_t>(dtype)),
              0)
        << "from " << stype << " to " << dtype;
    // The ASSERT leaves only this helper on the first changed byte, and the calling test goes on.
    for (char c : destination) ASSERT_EQ(c, '#') << "from " << stype << " to " << dtype;
  }
};

TEST_F(Untouched, BadFormNumbers) {
  // 32767 and -32768 are the ends of the 16-bit range the form numbers are passed in.
  for (int bad : {0, 44, -1, 32767, -32768}) {
    expect_fails("03-07-88", bad, 24);
    expect_fails("03-07-88", 1, bad);
  }
}

TEST_F(Untouched, NullPointers) {
  // Only the result is checked here, because a null destination has no bytes to inspect.
  EXPECT_EQ(date_convert(nullptr, destination, 1, 24), 0);
  EXPECT_EQ(date_convert("03-07-88", nullptr, 1, 24), 0);
  EXPECT_EQ(date_convert(nullptr, nullptr, 1, 24), 0);
}

struct BadText {
  int form;
  const char* text;
};

TEST_F(Untouched, TextsThatAreNotDates) {
  const BadText cases[] = {
      {1, ""},
      {1, "03-07"},  // fewer than three numbers
      {1, "03-07-"},
      {1, "03/07/88"},  // the other separator
      {13, "03-07-88"},
      {1, "03 -07-88"},  // the separator must follow the number directly
      {1, "03-07-+"},
      {24, "1988-03-x7"},
      {11, "Mar7,1988"},      // no blank
      {11, "March 7, 1988"},  // a full name where an abbreviation belongs
      {12, "Mar 7, 1988"},    // and the other way round
      {38, "Mrz 07, 1988"},
      {11, "Mar , 1988"},  // no day
      {11, "Mar 7 1988"},  // no comma
      {11, "Mar 7, "},     // no year
      {39, "Marchxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx 7, 1988"},
      {35, "7-Mar-"},  // shorter than 7 characters
      {35, "7-Mar"},
      {35, ""},
      {35, "7-Mar-x"},  // no year digit
      {34, "07/Mrz/88"},
      {34, "07--Mar-88"},  // the word must sit right after one separator
      {34, "1234567"},     // the day runs to the end: no month word at all
      {34, "123456-Ma"},   // the month word is cut short by the end
  };
  // Each text is tried toward a text, a number and a record form, so the failure must come from
  // reading.
  for (const auto& c : cases)
    for (int to : {1, 5, 10, 24}) {
      SCOPED_TRACE(c.text);
      expect_fails(c.text, c.form, to);
    }
}

TEST_F(Untouched, MonthsOutsideTheTablesForFormsThatLookThemUp) {
  // Each text has a month of 13, 0 or -1. The destinations are the Jul forms and every form that
  // writes a month word.
  for (const char* text : {"13-07-88", "00-07-88", "-1-07-88"})
    for (int to : {7, 8, 11, 12, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43}) {
      SCOPED_TRACE(text);
      expect_fails(text, 1, to);
    }
}

TEST(DateConvert, ReadsDoublesOfAnySizeWithoutFault) {
  // The integer part keeps its low 16 bits; NaN and infinities count as 0.
  const double wrapped = 65536.0 * 10000.0 + 880307.0;
  // Adding a multiple of 65536 leaves the low 16 bits alone, so this reads as 880307 would.
  EXPECT_EQ(text_of(reinterpret_cast<const char*>(&wrapped), 4, 1), "03-07-88");
  for (double odd : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300, -1e300}) {
    for (int form = 4; form <= 8; ++form) {
      char text[qorn::date_convert_text_size + 8];
      std::memset(text, '#', sizeof text);
      // The result is ignored on purpose; the only requirement is that whatever text is written
      // stays shorter than date_convert_text_size.
      date_convert(&odd, text, static_cast<std::int16_t>(form), 1);
      EXPECT_LT(std::strlen(text), qorn::date_convert_text_size);
    }
  }
}

// Working dates built from a ddate: mo + 1 wraps, so every 16-bit month can be reached.
ddate working(int year, int month, int day) {
  // Fields are given in the ddate's order: year, day, then the zero-based month.
  return ddate{static_cast<std::int16_t>(year), static_cast<std::int16_t>(day),
               static_cast<std::int16_t>(month - 1)};
}

struct TextFormat {
  int form;
  const char* format;
  const char* order;  // m d y / Y (full year) / a (abbreviation) / n (name)
};

const TextFormat text_formats[] = {
    {1, "%02d-%02d-%02d", "mdy"},  {2, "%02d-%02d-%02d", "dmy"},  {3, "%02d-%02d-%02d", "ymd"},
    {11, "%s %d, %d", "adY"},      {12, "%s %d, %d", "ndY"},      {13, "%02d/%02d/%02d", "mdy"},
    {14, "%02d/%02d/%02d", "dmy"}, {15, "%02d/%02d/%02d", "ymd"}, {16, "%d-%d-%d", "mdy"},
    {17, "%d-%d-%d", "dmy"},       {18, "%d-%d-%d", "ymd"},       {19, "%d/%d/%d", "mdy"},
    {20, "%d/%d/%d", "dmy"},       {21, "%d/%d/%d", "ymd"},       {22, "%02d-%02d-%d", "mdY"},
    {23, "%02d-%02d-%d", "dmY"},   {24, "%d-%02d-%02d", "Ymd"},   {25, "%02d/%02d/%d", "mdY"},
    {26, "%02d/%02d/%d", "dmY"},   {27, "%d/%02d/%02d", "Ymd"},   {28, "%d-%d-%d", "mdY"},
    {29, "%d-%d-%d", "dmY"},       {30, "%d-%d-%d", "Ymd"},       {31, "%d/%d/%d", "mdY"},
    {32, "%d/%d/%d", "dmY"},       {33, "%d/%d/%d", "Ymd"},       {34, "%02d-%s-%02d", "day"},
    {35, "%d-%s-%d", "day"},       {36, "%02d-%s-%d", "daY"},     {37, "%d-%s-%d", "daY"},
    {38, "%s %02d, %4d", "adY"},   {39, "%s %02d, %4d", "ndY"},   {40, "%02d %s %02d", "day"},
    {41, "%d %s %d", "day"},       {42, "%02d %s %d", "daY"},     {43, "%d %s %d", "daY"},
};

// What sprintf makes of the form's format with the date's fields.
std::string sprintf_text(const TextFormat& f, int year, int month, int day) {
  auto field = [&](char c) -> std::variant<int, const char*> {
    switch (c) {
      case 'm':
        return month;
      case 'd':
        return day;
      case 'y':
        return year;
      case 'Y':
        // Narrowing wraps the same way the working year does: 30867 + 1900 = 32767, but 30868 +
        // 1900 turns into -32768.
        return static_cast<std::int16_t>(year + 1900);
      case 'a':
        // Indexing is only valid for months 1..12, so the test gives table forms only those
        // months.
        return qorn::MonthAbbr[month - 1];
      default:
        return qorn::Months[month - 1];
    }
  };
  char out[128];
  std::visit(
      [&](auto a, auto b, auto c) {
        // std::visit instantiates every int / const char* mix. Only the mix that matches the row's
        // letters is ever run.
        std::snprintf(out, sizeof out, f.format, a, b, c);  // NOLINT: formats are literal rows
      },
      field(f.order[0]), field(f.order[1]), field(f.order[2]));
  return out;
}

// Each text stays within the size the table of forms gives for its form.
TEST(DateConvert, TextsMatchSprintfAndStayWithinTheirSize) {
  // The fixed seed makes every run draw the same dates, so a failure can be repeated.
  std::mt19937 random(1988);
  std::uniform_int_distribution<int> any(-32768, 32767);
  std::uniform_int_distribution<int> month_of_year(1, 12);
  const int extremes[] = {-32768, -10000, -1900, -100, -10,  -9,   -1,    0,     1,     9,
                          10,     99,     100,   999,  1000, 9999, 10000, 30867, 30868, 32767};
  for (const auto& f : text_formats) {
    // Forms that write a month word need a real month. They get 9 in the extreme pairs and 1..12
    // in the random draws.
    bool table = std::strpbrk(f.order, "an") != nullptr;
    auto check = [&](int year, int month, int day) {
      ddate source = working(year, month, day);
      char text[qorn::date_convert_text_size + 16];
      std::memset(text, '#', sizeof text);
      ASSERT_EQ(date_convert(&source, text, 10, static_cast<std::int16_t>(f.form)), 1);
      ASSERT_EQ(std::string(text), sprintf_text(f, year, month, day)) << "form " << f.form;
      // date_forms is indexed from form 1 at row 0. Every byte from the form's size onward must
      // still hold the mark.
      for (std::size_t i = qorn::date_forms[f.form - 1].size; i < sizeof text; ++i)
        ASSERT_EQ(text[i], '#') << "form " << f.form;
    };
    for (int a : extremes)
      for (int b : extremes) check(a, table ? 9 : b, b);
    for (int i = 0; i < 2000; ++i)
      check(any(random), table ? month_of_year(random) : any(random), any(random));
  }
}

// The true Julian day number of a Gregorian date, counted independently.
double julian_day(int year, int month, int day) {
  // For 7 March 1988: a = 0, y = 6788, m = 0. That gives 7 + 0 + 2477620 + 1697 - 67 + 16 - 32045
  // = 2447228, the form 6 value in the table.
  int a = (14 - month) / 12;
  int y = year + 4800 - a;
  int m = month + 12 * a - 3;
  return day + (153 * m + 2) / 5 + 365 * y + y / 4 - y / 100 + y / 400 - 32045;
}

TEST(DateConvert, RoundTripsEveryDateFrom1900To2100) {
  const int month_days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int dates = 0;
  for (int year = 1900; year <= 2100; ++year)
    for (int month = 1; month <= 12; ++month) {
      bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
      int days = month_days[month - 1] + (month == 2 && leap ? 1 : 0);
      for (int day = 1; day <= days; ++day) {
        // These skips limit the range to 1 March 1900 through 28 February 2100.
        if (year == 1900 && month < 3) continue;
        if (year == 2100 && month > 2) continue;
        ++dates;
        ddate start = working(year - 1900, month, day);
        double jule = 0, calcent = 0;
        char text[qorn::date_convert_text_size];
        ddate back{};
        // Each date goes through a chain: ddate to Julian day (6), to yyyymmdd (5), to text (24),
        // and back to ddate.
        ASSERT_EQ(date_convert(&start, &jule, 10, 6), 1);
        ASSERT_EQ(jule, julian_day(year, month, day)) << year << "-" << month << "-" << day;
        ASSERT_EQ(date_convert(&jule, &calcent, 6, 5), 1);
        ASSERT_EQ(calcent, year * 10000.0 + month * 100 + day);
        ASSERT_EQ(date_convert(&calcent, text, 5, 24), 1);
        char expected[32];
        std::snprintf(expected, sizeof expected, "%d-%02d-%02d", year, month, day);
        ASSERT_STREQ(text, expected);
        ASSERT_EQ(date_convert(text, &back, 24, 10), 1);
        ASSERT_EQ(back.yr, start.yr);
        ASSERT_EQ(back.mo, start.mo);
        ASSERT_EQ(back.da, start.da);
      }
    }
  // The count must equal the span of Julian days plus one: 2488128 - 2415080 + 1 = 73049 dates.
  EXPECT_EQ(dates, 2488128 - 2415080 + 1);
}

// Texts cut from date-like pieces, each in a buffer of exactly its own size, so that a
// reader looking past the terminator shows up under AddressSanitizer.
TEST(DateConvert, ReadsArbitraryTextsWithinTheirBounds) {
  const char pieces[] = "0123456789-/ ,+\tMarchSeptemberJanDECmay";
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> length(0, 16);
  // The bound sizeof pieces - 2 leaves out the literal's terminator, so no zero lands inside the
  // text.
  std::uniform_int_distribution<std::size_t> piece(0, sizeof pieces - 2);
  for (int i = 0; i < 20000; ++i) {
    std::size_t n = length(random);
    // The vector holds exactly n characters and a terminator, so reading past it leaves the
    // allocation.
    std::vector<char> text(n + 1, '\0');
    for (std::size_t k = 0; k < n; ++k) text[k] = pieces[piece(random)];
    for (int form : {1, 3, 11, 12, 13, 24, 33, 34, 35, 38, 39, 40, 43}) {
      char out[qorn::date_convert_text_size + 8];
      std::memset(out, '#', sizeof out);
      // Success must write a text of bounded length, and failure must leave all the marks.
      if (date_convert(text.data(), out, static_cast<std::int16_t>(form), 39)) {
        EXPECT_LT(std::strlen(out), qorn::date_convert_text_size);
      } else {
        for (char c : out) ASSERT_EQ(c, '#');
      }
    }
  }
}

TEST(DateConvert, SourceAndDestinationMayBeOneBuffer) {
  char text[qorn::date_convert_text_size] = "03-07-88";
  // Reading and writing share one buffer, and the longer result "March 07, 1988" fits in
  // date_convert_text_size.
  ASSERT_EQ(date_convert(text, text, 1, 39), 1);
  EXPECT_STREQ(text, "March 07, 1988");
  ASSERT_EQ(date_convert(text, text, 39, 15), 1);
  EXPECT_STREQ(text, "88/03/07");
}

}  // namespace
