// The field editor getget driven by arbitrary keys, with an arbitrary picture, width, start
// text, exit keys, options and field position, on the in-memory screen.
//
// Layout of the input: width, column, row, options, picture length, exit count, then the
// picture, the exit keys (two bytes each), the start text (up to the width) and the keys
// (two bytes each, BIOS words). Enter is pressed after the last key, so every edit ends.
// Beyond crashes it checks the header's promises: the result is Enter, an exit key, -1 or -2;
// the field's block (width + 1 bytes) is never overrun and still ends in its terminator.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <qorn/input.h>
#include <qorn/pc/headless.h>

#include "fuzz_support.h"

namespace {

int idle_calls = 0;
void count_idle() {
  ++idle_calls;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace headless = qorn::pc::headless;
  headless::install();
  headless::set_starve_limit(1000);
  qorn::fuzz::ByteReader input(data, size);
  const auto width = static_cast<std::int16_t>(static_cast<std::int8_t>(input.take()));
  const auto column = static_cast<std::int16_t>(input.take() % 90);
  const auto row = static_cast<std::int16_t>(input.take() % 30);
  const auto options = static_cast<std::int16_t>(input.take());
  const std::size_t picture_length = input.take() % 8;
  const std::size_t exit_count = input.take() % 6;

  std::vector<char> picture_text;
  for (std::size_t i = 0; i < picture_length; ++i)
    picture_text.push_back(static_cast<char>(input.take()));
  picture_text.push_back('\0');
  qorn::fuzz::ExactBlock picture(picture_text.size());
  std::memcpy(picture.data(), picture_text.data(), picture_text.size());

  std::vector<std::int16_t> exits;
  for (std::size_t i = 0; i < exit_count; ++i)
    exits.push_back(static_cast<std::int16_t>(input.take() | input.take() << 8));

  // The field: width + 1 bytes, as the header asks (at least one byte for a refused width).
  const std::size_t field_size = width > 0 ? static_cast<std::size_t>(width) + 1 : 1;
  qorn::fuzz::ExactBlock field(field_size);
  std::memset(field.data(), ' ', field_size - 1);
  field.data()[field_size - 1] = '\0';
  for (std::size_t i = 0; i + 1 < field_size; ++i) {
    std::uint8_t c = input.take();
    if (c == 0) break;
    field.data()[i] = c;
  }

  while (input.rest_size() >= 2) {
    std::uint16_t word = static_cast<std::uint16_t>(input.take() | input.take() << 8);
    if (word == 0xFFFF)
      headless::push_idle(1);
    else
      headless::push_key(word);
  }
  headless::push_key(0x1C0D);  // Enter

  qorn::_idle_get = (options & 0x40) ? nullptr : count_idle;
  const std::int16_t* exit_list = exits.empty() ? nullptr : exits.data();
  std::int16_t result = qorn::getget(column, row, reinterpret_cast<char*>(field.data()), width,
                                     reinterpret_cast<const char*>(picture.data()),
                                     static_cast<std::int16_t>(exits.size()), exit_list, options);
  qorn::_idle_get = nullptr;

  if (field.data()[field_size - 1] != '\0') std::abort();
  bool known = result == 13 || result == -1 || result == -2;
  for (std::int16_t e : exits) known = known || result == e;
  if (!known) std::abort();
  return 0;
}
