// Every text reader on short and odd texts held in blocks of exactly their size, so
// that a read past the terminator shows up under AddressSanitizer.
#include <gtest/gtest.h>
#include <qorn/date.h>
#include <strings.h>

#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>

namespace {

// How often each reader took a text, so that the test is seen to reach both answers.
struct Taken {
  int usa = 0, full = 0, abbreviated = 0, valid_usa = 0, valid_euro = 0, valid_jap = 0;
};

bool same_word(const char* text, std::size_t length, const char* name) {
  return std::strlen(name) == length && strncasecmp(text, name, length) == 0;
}

// The Calendar number of a record, year as it stands.
double calendar_of(const qorn::ddate& d) {
  return d.yr * 10000.0 + (d.mo + 1) * 100.0 + d.da;
}

// Reads `text` every way the library reads a date text and checks each answer against
// what date.h promises for it.
void read_every_way(const char* text, Taken& taken) {
  SCOPED_TRACE(std::string("text \"") + text + "\"");
  const std::size_t length = std::strlen(text);
  const std::string before(text);

  // strtoddate: exactly mm-dd-yy, an existing day, read as GregtoCal reads the text.
  if (qorn::ddate* d = qorn::strtoddate(text)) {
    ++taken.usa;
    EXPECT_LE(length, 8u);
    EXPECT_TRUE(length > 5 && (text[2] == '-' || text[2] == '/') &&
                (text[5] == '-' || text[5] == '/'));
    EXPECT_EQ(qorn::valid_date(d->mo, d->da, d->yr), 1);
    EXPECT_EQ(qorn::GregtoCal(text), calendar_of(*d));
    std::free(d);
  }

  // fulltoddate and shorttoddate: the word before the first blank names the month, and a
  // ',' follows; isvaliddate's codes 11 and 10 answer whether that day exists.
  const char* blank = std::strchr(text, ' ');
  const std::size_t word = blank ? static_cast<std::size_t>(blank - text) : length;
  struct WordReader {
    qorn::ddate* (*read)(const char*);
    const char* const* names;
    std::int16_t code;
    int* count;
  };
  for (const WordReader& reader :
       {WordReader{qorn::fulltoddate, qorn::Months, 11, &taken.full},
        WordReader{qorn::shorttoddate, qorn::MonthAbbr, 10, &taken.abbreviated}}) {
    qorn::ddate* d = reader.read(text);
    std::uint8_t exists = 0;
    if (d) {
      ++*reader.count;
      ASSERT_NE(blank, nullptr);
      EXPECT_NE(std::strchr(blank, ','), nullptr);
      ASSERT_GE(d->mo, 0);
      ASSERT_LE(d->mo, 11);
      EXPECT_TRUE(same_word(text, word, reader.names[d->mo]));
      exists = qorn::valid_date(d->mo, d->da, d->yr);
      std::free(d);
    }
    EXPECT_EQ(qorn::isvaliddate(text, reader.code), exists) << "code " << reader.code;
  }

  // isvaliddate's Greg codes: a day that exists, as the Greg readers' Calendar number shows.
  struct GregCode {
    std::int16_t code;
    double (*to_calendar)(const char*);
    int* count;
  };
  for (const GregCode& greg : {GregCode{1, qorn::GregtoCal, &taken.valid_usa},
                               GregCode{2, qorn::GregEurotoCal, &taken.valid_euro},
                               GregCode{3, qorn::GregJaptoCal, &taken.valid_jap}}) {
    const std::uint8_t valid = qorn::isvaliddate(text, greg.code);
    ASSERT_LE(valid, 1) << "code " << greg.code;
    if (!valid) continue;
    ++*greg.count;
    EXPECT_LE(length, 15u);
    // GregJaptoCal reads a two-digit year only; a longer one moves month and day on.
    if (greg.code == 3 && text[2] != '-' && text[2] != '/' && text[2] != ' ') continue;
    const double calendar = greg.to_calendar(text);
    EXPECT_EQ(qorn::isvaliddate(&calendar, 4), 1) << "code " << greg.code << ": " << calendar;
  }
  (void)qorn::GregJaptoCal(text);
  (void)qorn::GregtoCalCent(text);
  (void)qorn::GregEurotoCalCent(text);
  (void)qorn::GregJaptoCalCent(text);

  EXPECT_EQ(before, text) << "a reader wrote into its text";
}

// Texts made of date pieces, some wholly random and some a good date with a few characters
// changed, each in a block of exactly its size: no reader may look past the terminator
// (AddressSanitizer shows it), and every answer must be one the header allows.
TEST(DateReaders, StayInsideTheirText) {
  const std::string alphabet = "0123456789-/ ,+MarchJanFeb";
  const char* const good[] = {"03-15-88",     "15/03/88",       "88-03-15",     "02 29 88",
                              "Mar 15, 1988", "March 15, 1988", "feb 29, 1988", "1988-03-15"};
  std::mt19937 random(1988);
  Taken taken;
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    if (round % 2 == 0) {
      std::size_t length = random() % 24;
      for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    } else {
      text = good[random() % std::size(good)];
      for (std::size_t edits = random() % 3; edits > 0 && !text.empty(); --edits) {
        std::size_t at = random() % text.size();
        char c = alphabet[random() % alphabet.size()];
        switch (random() % 4) {
          case 0:
            text[at] = c;
            break;
          case 1:
            text.insert(at, 1, c);
            break;
          case 2:
            text.erase(at, 1);
            break;
          default:
            text.resize(at);
            break;
        }
      }
    }
    char* exact = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(exact, text.c_str(), text.size() + 1);
    read_every_way(exact, taken);
    std::free(exact);
    if (HasFatalFailure()) return;
  }
  // Both answers were reached: a reader that refused everything would fail here.
  for (int count : {taken.usa, taken.full, taken.abbreviated, taken.valid_usa, taken.valid_euro,
                    taken.valid_jap}) {
    EXPECT_GT(count, 100);
    EXPECT_LT(count, 20000);
  }
}

TEST(DateWriters, EveryRecordGivesATextOrNull) {
  const std::int16_t values[] = {-32768, -1900, -1, 0, 1, 9, 10, 11, 12, 99, 100, 32767};
  for (std::int16_t yr : values)
    for (std::int16_t da : values)
      for (std::int16_t mo : values) {
        const qorn::ddate record{yr, da, mo};
        for (char* text :
             {qorn::ddatetostr(&record), qorn::ddatetofull(&record), qorn::ddatetoshort(&record)}) {
          if (text) {
            EXPECT_LT(std::strlen(text), 20u);
          }
          std::free(text);
        }
        (void)qorn::dayofyear(&record);
        (void)qorn::daysleft(&record);
        (void)qorn::isvaliddate(&record, 9);
      }
}

TEST(DateConversions, ExtremeNumbersStayBounded) {
  const double numbers[] = {0.0,      -0.5,         1e300,  -1e300,      32767e4,
                            -32768e4, 4294967296.0, 1e-300, 99999999.99, -99999999.99};
  for (double x : numbers) {
    for (char* text : {qorn::CaltoGreg(x), qorn::CaltoGregEuro(x), qorn::CaltoGregJap(x),
                       qorn::JultoGreg(x), qorn::JulAtoGreg(x), qorn::JulBtoGregJap(x)})
      std::free(text);
    std::free(qorn::Jultoddate(x));
    std::free(qorn::JulAtoddate(x));
    std::free(qorn::JulBtoddate(x));
    (void)qorn::CaltoJul(x);
    (void)qorn::CaltoJulA(x);
    (void)qorn::CaltoJulB(x);
    EXPECT_GE(qorn::dayofweek(x), 0);
    EXPECT_LE(qorn::dayofweek(x), 6);
    for (std::int16_t code : {4, 5, 7}) (void)qorn::isvaliddate(&x, code);
  }
}

}  // namespace
