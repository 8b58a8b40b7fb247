// time_convert reading an arbitrary source into every destination form.
//
// The first input byte picks the source form; the rest is the source: a text in a heap
// block of exactly its length plus the terminator, or the bytes of a number or record in
// a block of exactly its size. Each destination is a block of exactly the size its form
// documents, filled with a pattern first so that a refusal can be seen to leave it alone.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include <qorn/pc/dos.h>
#include <qorn/timeconv.h>

#include "fuzz_support.h"

namespace {

using qorn::fuzz::ExactBlock;
using qorn::fuzz::kPattern;
using qorn::fuzz::untouched;

constexpr int kForms = 24;

bool is_text(int form) {
  return form <= 6 || form >= 13;
}

// Bytes a destination of the form needs: the longest text the header gives for it, with
// its terminator.
std::size_t destination_size(int form) {
  static constexpr std::size_t kClockTexts[6] = {17, 14, 24, 21, 31, 28};  // forms 1..6
  static constexpr std::size_t kLetterTexts[3] = {15, 22, 29};             // forms 13..15
  if (form <= 6) return kClockTexts[form - 1];
  if (form == 7) return sizeof(qorn::pc::time);
  if (form <= 12) return sizeof(double);
  if (form <= 15) return kLetterTexts[form - 13];
  if (form <= 21) return kClockTexts[form - 16];
  return kLetterTexts[form - 22];
}

void convert_to_all(const void* source, int stype) {
  for (int dtype = 1; dtype <= kForms; ++dtype) {
    std::size_t size = destination_size(dtype);
    ExactBlock out(size);
    std::memset(out.data(), kPattern, size);
    std::uint8_t done = qorn::time_convert(source, out.data(), static_cast<std::int16_t>(stype),
                                           static_cast<std::int16_t>(dtype));
    // Both form numbers are valid and the pointers are not null: it must convert.
    if (!done) std::abort();
    if (is_text(dtype) && !std::memchr(out.data(), 0, size)) std::abort();
  }
  // Form numbers outside 1..24 are refused and the destination left alone.
  for (int bad : {0, 25, -1}) {
    ExactBlock out(qorn::TIME_TEXT_SIZE);
    std::memset(out.data(), kPattern, qorn::TIME_TEXT_SIZE);
    if (qorn::time_convert(source, out.data(), static_cast<std::int16_t>(stype),
                           static_cast<std::int16_t>(bad)) != 0 ||
        !untouched(out.data(), qorn::TIME_TEXT_SIZE))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::with_source(
      data, size, kForms, is_text, destination_size,
      [](const void* source, int stype, const char*) { convert_to_all(source, stype); });
  return 0;
}
