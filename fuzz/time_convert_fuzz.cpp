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

#include <qorn/timeconv.h>

#include "fuzz_support.h"

namespace {

using qorn::fuzz::ExactBlock;
using qorn::fuzz::kPattern;
using qorn::fuzz::untouched;

constexpr int kForms = qorn::time_form_count;

bool is_text(int form) {
  return qorn::time_forms[form - 1].kind == qorn::time_form_kind::text;
}

// Bytes a destination of the form needs, as the library's table of forms gives them.
std::size_t destination_size(int form) {
  return qorn::time_forms[form - 1].size;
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
  // Form numbers outside 1..time_form_count are refused and the destination left alone.
  for (int bad : {0, kForms + 1, -1}) {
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
