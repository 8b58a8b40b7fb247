// Helpers shared by the fuzz targets: copies of the input in heap blocks of exactly the
// size a function may read, so AddressSanitizer catches the first byte read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace qorn::fuzz {

// A heap block of exactly `size` bytes, released on scope exit.
class ExactBlock {
 public:
  explicit ExactBlock(std::size_t size) : data_(static_cast<unsigned char*>(std::malloc(size))) {
    if (!data_) std::abort();
  }
  ExactBlock(const ExactBlock&) = delete;
  ExactBlock& operator=(const ExactBlock&) = delete;
  ~ExactBlock() { std::free(data_); }

  unsigned char* data() { return data_; }

 private:
  unsigned char* data_;
};

// The bytes as a C string in a block of size + 1 bytes, cut at the first zero byte so
// the block's last byte is the only terminator a reader may rely on.
class ExactText {
 public:
  ExactText(const std::uint8_t* bytes, std::size_t size)
      : length_(strnlen_bytes(bytes, size)), block_(length_ + 1) {
    std::memcpy(block_.data(), bytes, length_);
    block_.data()[length_] = '\0';
  }

  const char* c_str() { return reinterpret_cast<const char*>(block_.data()); }
  std::size_t length() const { return length_; }

 private:
  static std::size_t strnlen_bytes(const std::uint8_t* bytes, std::size_t size) {
    const void* zero = std::memchr(bytes, 0, size);
    return zero ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - bytes) : size;
  }

  std::size_t length_;
  ExactBlock block_;
};

// Destinations are filled with this pattern first, so that a converter that refuses can be
// seen to have left them alone.
constexpr unsigned char kPattern = 0xA5;

inline bool untouched(const unsigned char* block, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i)
    if (block[i] != kPattern) return false;
  return true;
}

// Takes fuzz bytes off the front of the input, one at a time; 0 once it is used up.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t take() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

  const std::uint8_t* rest() const { return data_; }
  std::size_t rest_size() const { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// A converter's source from the fuzz input: the first byte picks the form (1..forms) and the
// rest is its source, a text for text forms, otherwise the bytes of a number or record of
// exactly value_size(form) bytes (an input too short for it is skipped). Calls
// run(source, form, text), text being the source as a C string or null for a value.
template <class IsText, class ValueSize, class Run>
void with_source(const std::uint8_t* data, std::size_t size, int forms, IsText is_text,
                 ValueSize value_size, Run run) {
  ByteReader input(data, size);
  int form = 1 + input.take() % forms;
  if (is_text(form)) {
    ExactText text(input.rest(), input.rest_size());
    run(text.c_str(), form, text.c_str());
    return;
  }
  std::size_t source_size = value_size(form);
  if (input.rest_size() < source_size) return;
  ExactBlock source(source_size);
  std::memcpy(source.data(), input.rest(), source_size);
  run(source.data(), form, nullptr);
}

}  // namespace qorn::fuzz
