// The date library's readers given arbitrary text.
//
// The input is one text, in a heap block of exactly its length plus the terminator, read
// by every text reader; its first bytes also serve as the numbers and records that
// isvaliddate takes by form code, each in a block of exactly its size. Records that a
// reader returns are written back out, so the writers see every value a reader can make.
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

void read_text(const char* text) {
  write_back(qorn::strtoddate(text));
  write_back(qorn::fulltoddate(text));
  write_back(qorn::shorttoddate(text));

  // Greg texts to Calendar and back out through the serial-day writers.
  const double calendars[] = {
      qorn::GregtoCal(text),     qorn::GregEurotoCal(text),     qorn::GregJaptoCal(text),
      qorn::GregtoCalCent(text), qorn::GregEurotoCalCent(text), qorn::GregJaptoCalCent(text),
  };
  for (double x : calendars) {
    check_text(qorn::CaltoGreg(x), 20);
    check_text(qorn::CaltoGregEuro(x), 20);
    check_text(qorn::CaltoGregJap(x), 18);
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
  valid_value<qorn::pc::date>(data, size, 8);
  valid_value<qorn::ddate>(data, size, 9);

  // Codes that name no form: the text must not be read as anything.
  if (size >= 2) {
    std::int16_t code = static_cast<std::int16_t>(data[0] | (data[1] << 8));
    if ((code < 1 || code > 11) && qorn::isvaliddate(text.c_str(), code) != 0) std::abort();
  }
  return 0;
}
