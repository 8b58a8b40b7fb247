// printf formatting for the console and DOS output: short texts on the stack, long
// ones on the heap, so that no length of output is ever cut short.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <vector>

namespace qorn::pc::detail {

class FormattedText {
 public:
  // Formats as vsnprintf does; `args` is used up as by vsnprintf.
  FormattedText(const char* format, va_list args);
  FormattedText(const FormattedText&) = delete;
  FormattedText& operator=(const FormattedText&) = delete;

  // The length of the text, or the negative result of a format error.
  int length() const { return length_; }
  const char* text() const { return text_; }
  std::size_t size() const { return length_ > 0 ? static_cast<std::size_t>(length_) : 0; }

 private:
  char small_[512];
  std::vector<char> large_;
  const char* text_ = small_;
  int length_ = 0;
};

}  // namespace qorn::pc::detail
