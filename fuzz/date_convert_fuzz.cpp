// date_convert reading an arbitrary source into every destination form.
//
// The first input byte picks the source form; the rest is the source: a text in a heap
// block of exactly its length plus the terminator, or the bytes of a number or record in
// a block of exactly its size. Each destination is a block of exactly the size its form
// documents, filled with a pattern first so that a refusal can be seen to leave it alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <qorn/dateconv.h>

#include "fuzz_support.h"

namespace {

using qorn::fuzz::ExactBlock;
using qorn::fuzz::kPattern;
using qorn::fuzz::untouched;

constexpr int kForms = qorn::date_form_count;

bool is_text(int form) {
  return qorn::date_forms[form - 1].kind == qorn::date_form_kind::text;
}

// Bytes a destination of the form needs, as the library's table of forms gives them.
std::size_t destination_size(int form) {
  return qorn::date_forms[form - 1].size;
}

// Fills a destination block of the form's size with the pattern and converts into it.
std::uint8_t convert(const void* source, int stype, int dtype, ExactBlock& out) {
  std::memset(out.data(), kPattern, destination_size(dtype));
  return qorn::date_convert(source, out.data(), static_cast<std::int16_t>(stype),
                            static_cast<std::int16_t>(dtype));
}

// Form 16 ("%d-%d-%d", month, day, short year) writes and reads any three 16-bit numbers
// unchanged, so a date passed through it must convert exactly as it did straight.
constexpr int kPivot = 16;

void convert_to_all(const void* source, int stype, const char* source_text) {
  ExactBlock pivot(destination_size(kPivot));
  bool have_pivot = convert(source, stype, kPivot, pivot) == 1;

  for (int dtype = 1; dtype <= kForms; ++dtype) {
    std::size_t size = destination_size(dtype);
    ExactBlock out(size);
    std::uint8_t done = convert(source, stype, dtype, out);
    if (!done) {
      if (!untouched(out.data(), size)) std::abort();
      if (!have_pivot) continue;
    }
    if (done && is_text(dtype) && !std::memchr(out.data(), 0, size)) std::abort();

    if (have_pivot) {
      ExactBlock again(size);
      if (convert(pivot.data(), kPivot, dtype, again) != done) std::abort();
      if (std::memcmp(again.data(), out.data(), size)) std::abort();
    }

    // The same conversion in place, the source text in the destination's own buffer.
    if (!done || !source_text || !is_text(dtype)) continue;
    std::size_t length = std::strlen(source_text);
    std::size_t shared_size = std::max(length + 1, size);
    ExactBlock shared(shared_size);
    std::memset(shared.data(), kPattern, shared_size);
    std::memcpy(shared.data(), source_text, length + 1);
    if (qorn::date_convert(shared.data(), shared.data(), static_cast<std::int16_t>(stype),
                           static_cast<std::int16_t>(dtype)) != 1)
      std::abort();
    if (std::strcmp(reinterpret_cast<char*>(shared.data()), reinterpret_cast<char*>(out.data())))
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qorn::fuzz::with_source(data, size, kForms, is_text, destination_size, convert_to_all);
  return 0;
}
