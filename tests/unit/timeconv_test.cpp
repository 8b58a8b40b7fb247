/*
 * Tests time_convert, which converts a time between numbered forms: text forms (1 to 6 and 13 to
 * 24), a time record (7) and doubles counting hundredths, seconds, minutes, hours or days (8 to
 * 12). Most cases start from the sample as form 21 and go through helpers that expect time_convert
 * to return 1. Text written by the library is compared with an snprintf rendering built from the
 * library's own layout_of, and each length is checked against longest_time_text. Form numbers
 * outside 1 to 24 and null pointers must return 0 and leave the destination untouched.
 */
#include <gtest/gtest.h>
#include <qorn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "timeconv/text_write.h"
#include "timeconv/working_time.h"

namespace {

using qorn::time_convert;
using qorn::pc::time;

// Form 21's text: two-digit hours, minutes, seconds and hundredths on a 24-hour clock.
constexpr const char* sample = "13:05:09.07";

// What each form holds for 13:05:09.07; the record and the doubles are checked apart.
const char* const sample_texts[25] = {
    nullptr,          "1:05 PM",     "13:05",  "1:05:09 PM",  "13:05:09",
    "1:05:09.07 PM",  "13:05:09.07", nullptr,  nullptr,       nullptr,
    nullptr,          nullptr,       nullptr,  "13h 5m",      "13h 5m 9s",
    "13h 5m 9s 7c",   "01:05 PM",    "13:05",  "01:05:09 PM", "13:05:09",
    "01:05:09.07 PM", "13:05:09.07", "13h05m", "13h05m09s",   "13h05m09s07c",
};

// Forms 7 to 12 are the record and the doubles; every other form from 1 to 24 is text.
bool is_text_form(int form) {
  return form <= 6 || form >= 13;
}

// The '#' fill means a conversion that wrote nothing cannot pass as an empty string.
std::string convert_text(const char* text, int from, int to) {
  char out[64];
  std::memset(out, '#', sizeof out);
  EXPECT_EQ(time_convert(text, out, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)),
            1);
  return out;
}

// Starts at -1 so that a double left unwritten shows in the comparison, since every form of the
// sample is positive.
double convert_to_double(const char* text, int from, int to) {
  double value = -1;
  EXPECT_EQ(
      time_convert(text, &value, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)),
      1);
  return value;
}

// Zero-filled, so the returned string ends where time_convert stopped writing.
std::string double_to_text(double value, int from, int to) {
  char out[64] = {};
  EXPECT_EQ(
      time_convert(&value, out, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)), 1);
  return out;
}

// The expected texts are indexed by form number; the null slots are the record and double forms,
// which is_text_form skips.
TEST(TimeConvert, SampleWrittenInEveryTextForm) {
  for (int form = 1; form <= 24; ++form) {
    if (!is_text_form(form)) continue;
    EXPECT_EQ(convert_text(sample, 21, form), sample_texts[form]) << "form " << form;
  }
}

// The published table of forms: one row per form in order, of the kind its value is held
// in, and a text form's example is what time_convert writes for the sample.
TEST(TimeConvert, TableOfFormsDescribesEveryForm) {
  // time_forms holds one entry per form from 1 to 24, and find_time_form returns null for any
  // number outside that range, as the last loop checks.
  ASSERT_EQ(std::size(qorn::time_forms), 24u);
  for (int n = 1; n <= 24; ++n) {
    SCOPED_TRACE(n);
    const qorn::time_form* form = qorn::find_time_form(static_cast<std::int16_t>(n));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->number, n);
    if (is_text_form(n)) {
      EXPECT_EQ(form->kind, qorn::time_form_kind::text);
      EXPECT_STREQ(form->example, sample_texts[n]);
      EXPECT_LE(form->size, qorn::TIME_TEXT_SIZE);
    } else if (n == 7) {
      EXPECT_EQ(form->kind, qorn::time_form_kind::time_record);
      EXPECT_EQ(form->size, sizeof(time));
      EXPECT_STREQ(form->example, "13 5 9 7");
    } else {
      EXPECT_EQ(form->kind, qorn::time_form_kind::number);
      EXPECT_EQ(form->size, sizeof(double));
      // A double form's example is text and may be rounded, so it only has to parse to within 5e-7
      // of what the sample converts to.
      EXPECT_NEAR(std::atof(form->example), convert_to_double(sample, 21, n), 5e-7);
    }
  }
  for (std::int16_t outside : {0, -1, 25, 32767}) EXPECT_EQ(qorn::find_time_form(outside), nullptr);
}

TEST(TimeConvert, SampleWrittenAsRecordAndDoubles) {
  time record{};
  ASSERT_EQ(time_convert(sample, &record, 21, 7), 1);
  EXPECT_EQ(record.ti_min, 5);
  EXPECT_EQ(record.ti_hour, 13);
  EXPECT_EQ(record.ti_hund, 7);
  EXPECT_EQ(record.ti_sec, 9);

  // Forms 8 to 12 count the same time in hundredths, seconds, minutes, hours and days: 13*360000 +
  // 5*6000 + 9*100 + 7 = 4710907 hundredths, /100 = 47109.07 s, /60 = 785.151... min, /60 =
  // 13.0858... h, /24 = 0.54524... days.
  EXPECT_EQ(convert_to_double(sample, 21, 8), 4710907.0);
  EXPECT_EQ(convert_to_double(sample, 21, 9), 47109.07);
  EXPECT_DOUBLE_EQ(convert_to_double(sample, 21, 10), 785.15116666666667);
  EXPECT_DOUBLE_EQ(convert_to_double(sample, 21, 11), 13.085852777777778);
  EXPECT_DOUBLE_EQ(convert_to_double(sample, 21, 12), 0.54524386574074074);
}

TEST(TimeConvert, EveryTextFormReadsBackWithWhatItCarries) {
  for (int form = 1; form <= 24; ++form) {
    if (!is_text_form(form)) continue;
    // layout_of gives how many fields a form writes (2 is hours and minutes, 3 adds seconds, 4
    // adds hundredths); fields a text lacks read back as zero.
    int layout_fields = qorn::timeconv_detail::layout_of(static_cast<std::int16_t>(form)).fields;
    const char* expected = layout_fields == 2   ? "13:05:00.00"
                           : layout_fields == 3 ? "13:05:09.00"
                                                : "13:05:09.07";
    EXPECT_EQ(convert_text(sample_texts[form], form, 21), expected) << "form " << form;
  }
}

TEST(TimeConvert, RecordAndDoublesReadBack) {
  // The brace order is minutes, hours, hundredths, seconds, matching the field checks above.
  time record{5, 13, 7, 9};
  char out[32] = {};
  ASSERT_EQ(time_convert(&record, out, 7, 21), 1);
  EXPECT_STREQ(out, sample);
  // Each double the sample becomes must come back as exactly the sample text, so splitting a
  // double into fields loses no hundredth.
  for (int form = 8; form <= 12; ++form)
    EXPECT_EQ(double_to_text(convert_to_double(sample, 21, form), form, 21), sample)
        << "form " << form;
}

struct text_case {
  const char* text;
  int from;
  int to;
  const char* expected;
};

class TimeConvertText : public ::testing::TestWithParam<text_case> {};

TEST_P(TimeConvertText, Converts) {
  const text_case& c = GetParam();
  EXPECT_EQ(convert_text(c.text, c.from, c.to), c.expected)
      << "\"" << c.text << "\" form " << c.from << " -> " << c.to;
}

// A 12 read with AM becomes hour 0 and with PM stays 12. A marker starting with P or p adds 12 to
// any other hour, so "13:05 PM" reads as 25:05. Any other letter, or no marker, means morning, so
// a bare "12:30" gives 0:30. Form 3 expects seconds, so "1:05 PM" stops before its marker.
INSTANTIATE_TEST_SUITE_P(
    TwelveHourClock, TimeConvertText,
    ::testing::Values(text_case{"12:30 AM", 1, 21, "00:30:00.00"},  // midnight hour is 0
                      text_case{"12:30 AM", 1, 1, "12:30 AM"},
                      text_case{"12:30 PM", 1, 2, "12:30"},  // noon stays 12
                      text_case{"12:30 pm", 1, 2, "12:30"},  // the marker is raised to upper case
                      text_case{"1:05 PM", 1, 2, "13:05"}, text_case{"1:05PM", 1, 2, "13:05"},
                      text_case{"1:05   p", 1, 2, "13:05"},
                      text_case{"11:59 xM", 1, 2, "11:59"},  // anything but P is morning
                      text_case{"0:00", 2, 16, "12:00 AM"}, text_case{"12:00", 2, 16, "12:00 PM"},
                      text_case{"23:59:59.99", 21, 20, "11:59:59.99 PM"},
                      text_case{"11:59:59.99", 21, 5, "11:59:59.99 AM"},
                      text_case{"12:30", 1, 2, "0:30"},  // no marker: morning
                      text_case{"1:30", 1, 2, "1:30"},
                      text_case{"1:05 PM", 3, 2, "1:05"},  // seconds missing: marker never reached
                      text_case{"13:05 PM", 1, 2, "25:05"}));

// Minutes and seconds take at most two digits, while "123c" keeps all three hundredths. Leading
// spaces and signs are accepted. An unreadable field stays 0 and nothing after it is read, so
// "13:xx:09" loses its 09. Out-of-range values pass through, and hours keep their low 16 bits:
// 65549 - 65536 = 13.
INSTANTIATE_TEST_SUITE_P(
    Reading, TimeConvertText,
    ::testing::Values(text_case{"1:02:03.5", 6, 6, "1:02:03.05"},  // hundredths are an integer
                      text_case{"1:234", 2, 4, "1:23:00"},         // two digits at most for minutes
                      text_case{"1:05:456", 4, 4, "1:05:45"},
                      text_case{"1:2:3.4", 6, 21, "01:02:03.04"},  // unpadded reads like padded
                      text_case{" 1: 2: 3. 4", 6, 21, "01:02:03.04"},
                      text_case{"13h 5m 9s 7c", 15, 24, "13h05m09s07c"},
                      text_case{"13h05m09s07c", 24, 15, "13h 5m 9s 7c"},
                      text_case{"13h05m09s123c", 24, 21, "13:05:09.123"},
                      text_case{"13h05", 22, 21,
                                "13:05:00.00"},           // the closing letter is not needed
                      text_case{"abc", 4, 4, "0:00:00"},  // a field that cannot be read stays 0
                      text_case{"13:xx:09", 4, 4, "13:00:00"}, text_case{"13 05", 2, 2, "13:00"},
                      text_case{"", 21, 21, "00:00:00.00"},
                      text_case{"30:75", 2, 4, "30:75:00"},  // out of range passes through
                      text_case{"65549:00", 2, 2, "13:00"},  // hours keep their low 16 bits
                      text_case{"-1:-5", 2, 17, "-1:-5"}, text_case{"+7:+5", 2, 17, "07:05"},
                      text_case{"7:-", 2, 2, "7:00"}));

TEST(TimeConvert, DoublesSplitIntoFields) {
  // Form 12 counts days, so 1.5 is one day and twelve hours.
  EXPECT_EQ(double_to_text(1.5, 12, 2), "12:00");  // the day is dropped
  double back = 0;
  double one_and_a_half = 1.5;
  ASSERT_EQ(time_convert(&one_and_a_half, &back, 12, 12), 1);
  EXPECT_EQ(back, 1.5);
  ASSERT_EQ(time_convert(&one_and_a_half, &back, 12, 8), 1);
  // Between double forms the day is kept: 1.5 days * 8640000 = 12960000 hundredths.
  EXPECT_EQ(back, 12960000.0);
  // 59.999 s becomes 59 s and 99 hundredths; the fraction is not rounded up to a minute.
  EXPECT_EQ(double_to_text(59.999, 9, 21), "00:00:59.99");
  // 0.75 h = 45 min; below, 90.5 min = 1 h 30 min 30 s.
  EXPECT_EQ(double_to_text(0.75, 11, 2), "0:45");
  EXPECT_EQ(double_to_text(90.5, 10, 21), "01:30:30.00");
  // Negative counts pass through: seconds truncate toward zero, hundredths use floor.
  EXPECT_EQ(double_to_text(-1.5, 9, 6), "0:00:-1.50");
}

// Minutes, hours and days reach hundredths through one rounded multiplication per
// unit (24, 60, 60, 100), not through a single factor: the hundredths show it.
TEST(TimeConvert, DoublesReachHundredthsOneUnitAtATime) {
  struct {
    double value;
    int form;
    const char* expected;  // one multiplication by the whole factor would give the other
  } cases[] = {
      {33.0 / 6000.0, 10, "00:00:00.32"},    // x 6000 at once: .33
      {31.0 / 360000.0, 11, "00:00:00.31"},  // x 360000 at once: .30
      {7.0 / 8640000.0, 12, "00:00:00.06"},  // x 8640000 at once: .07
  };
  for (const auto& c : cases)
    EXPECT_EQ(double_to_text(c.value, c.form, 21), c.expected) << "form " << c.form;
}

// 1e300 hundredths cannot fit a field; the check is only that the written text stays within the
// form's longest length.
TEST(TimeConvert, DoublesKeepLowSixteenBitsAndIgnoreNonNumbers) {
  // Far out of range, the fields are still 16-bit integers and the text stays bounded.
  EXPECT_LE(double_to_text(1e300, 8, 5).size(), qorn::timeconv_detail::longest_time_text(5));
  EXPECT_LE(double_to_text(-1e300, 8, 5).size(), qorn::timeconv_detail::longest_time_text(5));
  // NaN and infinity both give all-zero fields.
  EXPECT_EQ(double_to_text(std::numeric_limits<double>::quiet_NaN(), 9, 21), "00:00:00.00");
  EXPECT_EQ(double_to_text(std::numeric_limits<double>::infinity(), 12, 21), "00:00:00.00");
  // 40000 days and a half do not fit 16 bits: the day count wraps, the hours do not care.
  double days = 40000.5;
  time record{};
  // The half day gives hour 12 whatever the day count. Held as 16 bits, 40000 days wrap to 40000 -
  // 65536 = -25536, which the days-to-days conversion shows.
  ASSERT_EQ(time_convert(&days, &record, 12, 7), 1);
  EXPECT_EQ(record.ti_hour, 12);
  double total = 0;
  ASSERT_EQ(time_convert(&days, &total, 12, 12), 1);
  EXPECT_EQ(total, (40000 - 65536) + 0.5);
}

// Record fields hold 8 bits, so hour 300 is stored as 300 - 256 = 44.
TEST(TimeConvert, RecordTakesLowEightBits) {
  time record{};
  ASSERT_EQ(time_convert("300:05", &record, 2, 7), 1);
  EXPECT_EQ(record.ti_hour, 300 - 256);
  EXPECT_EQ(record.ti_min, 5);
}

TEST(TimeConvert, BadFormNumbersAndNullPointersLeaveTheDestinationAlone) {
  struct {
    int from, to;
  } bad[] = {{0, 21}, {25, 21}, {21, 0}, {21, 25}, {-1, 21}, {21, -32768}, {0, 0}};
  // Each pair has at least one form number outside 1 to 24 and must return 0 with the '#' fill
  // intact.
  for (auto [from, to] : bad) {
    char out[32];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(
        time_convert(sample, out, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)),
        0);
    EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, '#')) << from << "->" << to;
  }
  double value = 7;
  EXPECT_EQ(time_convert(sample, &value, 21, 25), 0);
  EXPECT_EQ(value, 7);
  char out[32] = "untouched";
  EXPECT_EQ(time_convert(nullptr, out, 21, 21), 0);
  EXPECT_STREQ(out, "untouched");
  EXPECT_EQ(time_convert(sample, nullptr, 21, 21), 0);
}

// The format and arguments sprintf would be given for each text form.
std::string sprintf_form(int form, const qorn::timeconv_detail::working_time& t) {
  // Indexed by form number; the null slots are the non-text forms, which callers skip.
  static const char* const formats[25] = {
      nullptr,
      "%d:%02d %cM",
      "%d:%02d",
      "%d:%02d:%02d %cM",
      "%d:%02d:%02d",
      "%d:%02d:%02d.%02d %cM",
      "%d:%02d:%02d.%02d",
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      nullptr,
      "%dh%2dm",
      "%dh%2dm%2ds",
      "%dh%2dm%2ds%2dc",
      "%02d:%02d %cM",
      "%02d:%02d",
      "%02d:%02d:%02d %cM",
      "%02d:%02d:%02d",
      "%02d:%02d:%02d.%02d %cM",
      "%02d:%02d:%02d.%02d",
      "%02dh%02dm",
      "%02dh%02dm%02ds",
      "%02dh%02dm%02ds%02dc",
  };
  const auto& layout = qorn::timeconv_detail::layout_of(static_cast<std::int16_t>(form));
  int hour = t.hours;
  std::vector<int> args;
  // Twelve-hour forms print hours 13 and above less 12 and hour 0 as 12, while 12 and negative
  // hours print unchanged. The marker is P for hours of 12 and above and A below.
  if (layout.twelve_hour) hour = t.hours > 12 ? t.hours - 12 : t.hours == 0 ? 12 : t.hours;
  args.push_back(hour);
  args.push_back(t.minutes);
  if (layout.fields >= 3) args.push_back(t.seconds);
  if (layout.fields >= 4) args.push_back(t.hundredths);
  if (layout.twelve_hour) args.push_back(t.hours >= 12 ? 'P' : 'A');
  // Padding to five arguments lets one snprintf call serve every format, whichever fields and
  // marker it uses.
  args.resize(5, 0);
  char out[64];
  // Unused trailing arguments are harmless to printf.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(out, sizeof out, formats[form], args[0], args[1], args[2], args[3], args[4]);
#pragma GCC diagnostic pop
  return out;
}

TEST(TimeConvert, TextsAreWhatSprintfGivesAndNeverLongerThanTheFormAllows) {
  // Extremes, plus the values where the digit count, the sign or the twelve-hour switch changes.
  // Every hour, minute and second combination is tried for each text form.
  const std::int16_t values[] = {-32768, -12345, -100, -13, -10, -9, -1, 0,  1,   9,   10,
                                 11,     12,     13,   23,  24,  59, 60, 99, 100, 999, 32767};
  for (int form = 1; form <= 24; ++form) {
    if (!is_text_form(form)) continue;
    const auto& layout = qorn::timeconv_detail::layout_of(static_cast<std::int16_t>(form));
    std::size_t longest = qorn::timeconv_detail::longest_time_text(static_cast<std::int16_t>(form));
    std::size_t seen_longest = 0;
    for (auto h : values)
      for (auto m : values)
        for (auto s : values) {
          // Hundredths take -s, so positive and negative hundredths both occur.
          qorn::timeconv_detail::working_time t{0, h, m, s, static_cast<std::int16_t>(-s)};
          char out[64];
          std::memset(out, '#', sizeof out);
          std::size_t length = qorn::timeconv_detail::write_time_text(t, layout, out);
          ASSERT_EQ(std::string(out), sprintf_form(form, t)) << "form " << form;
          ASSERT_EQ(length, std::strlen(out));
          ASSERT_LE(length, longest);
          // out[length] is the terminator, and the byte after it must still be '#', so
          // write_time_text wrote nothing past its terminator.
          ASSERT_EQ(out[length + 1], '#');
          seen_longest = std::max(seen_longest, length);
        }
    // Some value must reach longest_time_text, so it is the exact bound, and it must stay below
    // TIME_TEXT_SIZE, which leaves room for the terminator.
    EXPECT_EQ(seen_longest, longest) << "form " << form;
    EXPECT_LT(longest, qorn::TIME_TEXT_SIZE);
  }
}

}  // namespace
