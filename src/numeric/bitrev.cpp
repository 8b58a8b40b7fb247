// Bit reversal of 8-, 16- and 32-bit values.
#include <qorn/numeric.h>

namespace qorn {
namespace {

// Shifts value's lowest bit into result width times, so the first bit out ends highest:
// bitrevb(0x01) gives 0x80, and bitrevb(0x06) gives 0x60.
template <typename Unsigned>
Unsigned reverse_bits(Unsigned value, int width) {
  Unsigned result = 0;
  for (int k = 0; k < width; ++k) {
    result = static_cast<Unsigned>((result << 1) | (value & 1u));
    value = static_cast<Unsigned>(value >> 1);
  }
  return result;
}

}  // namespace

std::uint8_t bitrevb(std::uint8_t value) {
  return reverse_bits(value, 8);
}
std::uint16_t bitrevw(std::uint16_t value) {
  return reverse_bits(value, 16);
}
std::uint32_t bitrevl(std::uint32_t value) {
  return reverse_bits(value, 32);
}

}  // namespace qorn
