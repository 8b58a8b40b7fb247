// Month words looked up in the month tables.
#include "dateconv/month_lookup.h"

#include <qorn/date.h>

#include <cstdint>
#include <cstring>

namespace qorn::dateconv {
namespace {

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

std::uint32_t key_of(const char* word) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[0]))) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[1]))) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(lower(word[2])));
}

constexpr std::uint32_t key(const char (&abbreviation)[4]) {
  return static_cast<std::uint32_t>(abbreviation[0]) << 16 |
         static_cast<std::uint32_t>(abbreviation[1]) << 8 |
         static_cast<std::uint32_t>(abbreviation[2]);
}

// The first three letters of every month, lower case: a quick filter in front of the
// exact comparison with the tables. Both the abbreviations and the full names start so.
constexpr std::uint32_t month_keys[12] = {key("jan"), key("feb"), key("mar"), key("apr"),
                                          key("may"), key("jun"), key("jul"), key("aug"),
                                          key("sep"), key("oct"), key("nov"), key("dec")};

bool same_ignoring_case(const char* a, const char* b, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

}  // namespace

int find_month(const char* word, std::size_t length, bool full_names) {
  if (length < 3) return -1;
  std::uint32_t wanted = key_of(word);
  for (int m = 0; m < 12; ++m) {
    if (month_keys[m] != wanted) continue;
    const char* name = full_names ? Months[m] : MonthAbbr[m];
    if (std::strlen(name) == length && same_ignoring_case(word, name, length)) return m;
    return -1;
  }
  return -1;
}

}  // namespace qorn::dateconv
