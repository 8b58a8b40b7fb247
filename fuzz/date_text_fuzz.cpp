// The date library's readers given arbitrary text.
//
// The input is one text, in a heap block of exactly its length plus the terminator, read
// by every text reader; its first bytes also serve as the numbers and records that
// isvaliddate takes by form code, each in a block of exactly its size, and as a number for
// the number readers. What a reader returns is read on or written back out, so the number
// readers and the writers see every value a text can make.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <qorn/date.h>
#include <qorn/pc/dos.h>

#include "fuzz_support.h"

namespace {

using qorn::fuzz::ExactBlock;
using qorn::fuzz::ExactText;

// A returned text must end inside the block the function documents.
void check_text(char* text, std::size_t block_size) {
  if (text && std::strlen(text) >= block_size) std::abort();
  std::free(text);
}

void write_back(qorn::ddate* record) {
  if (!record) return;
  check_text(qorn::ddatetostr(record), 9);
  check_text(qorn::ddatetofull(record), 20);
  check_text(qorn::ddatetoshort(record), 20);
  qorn::dayofyear(record);
  qorn::daysleft(record);
  qorn::diffddate(record, record);
  std::free(record);
}

// A number from outside through every number reader: Calendar, Jul-E, Jul-A and Jul-B.
void read_number(double x) {
  check_text(qorn::CaltoGreg(x), 20);
  check_text(qorn::CaltoGregEuro(x), 20);
  check_text(qorn::CaltoGregJap(x), 18);
  qorn::CaltoJul(x);
  qorn::CaltoJulA(x);
  qorn::CaltoJulB(x);
  qorn::CaltoCalCent(x);
  qorn::CalCenttoCal(x);
  qorn::dayofweek(x);

  qorn::JultoCal(x);
  qorn::JultoCalCent(x);
  check_text(qorn::JultoGreg(x), 16);
  check_text(qorn::JultoGregEuro(x), 16);
  check_text(qorn::JultoGregJap(x), 16);
  write_back(qorn::Jultoddate(x));

  qorn::JulAtoCal(x);
  qorn::JulAtoCalCent(x);
  check_text(qorn::JulAtoGreg(x), 16);
  check_text(qorn::JulAtoGregEuro(x), 16);
  check_text(qorn::JulAtoGregJap(x), 16);
  write_back(qorn::JulAtoddate(x));

  qorn::JulBtoCal(x);
  qorn::JulBtoCalCent(x);
  check_text(qorn::JulBtoGreg(x), 16);
  check_text(qorn::JulBtoGregEuro(x), 16);
  check_text(qorn::JulBtoGregJap(x), 16);
  write_back(qorn::JulBtoddate(x));
}

void read_text(const char* text) {
  write_back(qorn::strtoddate(text));
  write_back(qorn::fulltoddate(text));
  write_back(qorn::shorttoddate(text));

  // Greg texts to Calendar, and the numbers read on through the other forms.
  const double calendars[] = {
      qorn::GregtoCal(text),     qorn::GregEurotoCal(text),     qorn::GregJaptoCal(text),
      qorn::GregtoCalCent(text), qorn::GregEurotoCalCent(text), qorn::GregJaptoCalCent(text),
  };
  for (double x : calendars) {
    read_number(x);
    read_number(qorn::CaltoJul(x));
    read_number(qorn::CaltoJulA(x));
    read_number(qorn::CaltoJulB(x));
  }

  for (std::int16_t code : {1, 2, 3, 10, 11}) qorn::isvaliddate(text, code);
}

// isvaliddate on a value of type T taken from the front of the input.
template <typename T>
void valid_value(const std::uint8_t* data, std::size_t size, std::int16_t code) {
  if (size < sizeof(T)) return;
  ExactBlock block(sizeof(T));
  std::memcpy(block.data(), data, sizeof(T));
  qorn::isvaliddate(block.data(), code);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ExactText text(data, size);
  read_text(text.c_str());

  for (std::int16_t code : {4, 5, 6, 7}) valid_value<double>(data, size, code);
  if (size >= sizeof(double)) {
    double x;
    std::memcpy(&x, data, sizeof x);
    read_number(x);
  }
  valid_value<qorn::pc::date>(data, size, 8);
  valid_value<qorn::ddate>(data, size, 9);

  // Codes that name no form: the text must not be read as anything.
  if (size >= 2) {
    std::int16_t code = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    if ((code < 1 || code > 11) && qorn::isvaliddate(text.c_str(), code) != 0) std::abort();
  }
  return 0;
}
