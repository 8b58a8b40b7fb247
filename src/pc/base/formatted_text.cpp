/*
 * Formats into the stack buffer first; when the text does not fit, formats again into a heap
 * buffer sized from the length the first pass reported.
 */
#include "pc/base/formatted_text.h"

#include <cstdio>

namespace qorn::pc::detail {

FormattedText::FormattedText(const char* format, va_list args) {
  va_list again;
  // vsnprintf uses up `args`, so the second pass needs this copy.
  va_copy(again, args);
  length_ = std::vsnprintf(small_, sizeof small_, format, args);
  if (length_ >= 0 && static_cast<std::size_t>(length_) >= sizeof small_) {
    // A 600-character text gets 601 bytes, room for the terminating NUL.
    large_.resize(static_cast<std::size_t>(length_) + 1);
    std::vsnprintf(large_.data(), large_.size(), format, again);
    text_ = large_.data();
  }
  va_end(again);
}

}  // namespace qorn::pc::detail
