// Every text reader on short and odd texts held in blocks of exactly their size, so
// that a read past the terminator shows up under AddressSanitizer.
#include <gtest/gtest.h>
#include <qorn/date.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

void read_every_way(const char* text) {
  std::free(qorn::strtoddate(text));
  std::free(qorn::fulltoddate(text));
  std::free(qorn::shorttoddate(text));
  (void)qorn::GregtoCal(text);
  (void)qorn::GregEurotoCal(text);
  (void)qorn::GregJaptoCal(text);
  (void)qorn::GregtoCalCent(text);
  (void)qorn::GregEurotoCalCent(text);
  (void)qorn::GregJaptoCalCent(text);
  for (std::int16_t code : {1, 2, 3, 10, 11}) (void)qorn::isvaliddate(text, code);
}

TEST(DateReaders, StayInsideTheirText) {
  const std::string alphabet = "0123456789-/ ,+MarchJanFeb";
  std::mt19937 random(1988);
  for (int round = 0; round < 20000; ++round) {
    std::size_t length = random() % 24;
    std::string text;
    for (std::size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    char* exact = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(exact, text.c_str(), text.size() + 1);
    read_every_way(exact);
    std::free(exact);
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
