// The months' names and abbreviations, and finding a month by either without regard to case,
// as stricmp compares.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qorn::calendar {

// The words the date library's public tables (Months, MonthAbbr) hold.
inline constexpr const char* month_names[12] = {"January",   "February", "March",    "April",
                                                "May",       "June",     "July",     "August",
                                                "September", "October",  "November", "December"};
inline constexpr const char* month_abbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

inline char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}

// The first three characters with bit 0x20 set: the same for the upper- and lower-case
// spelling of a letter, and never a letter's value for anything but that letter.
inline std::uint32_t month_key(const char* word) {
  return (static_cast<std::uint32_t>(static_cast<unsigned char>(word[0])) << 16 |
          static_cast<std::uint32_t>(static_cast<unsigned char>(word[1])) << 8 |
          static_cast<std::uint32_t>(static_cast<unsigned char>(word[2]))) |
         0x202020u;
}

inline constexpr std::uint32_t month_key_of(const char (&letters)[4]) {
  return static_cast<std::uint32_t>(letters[0]) << 16 |
         static_cast<std::uint32_t>(letters[1]) << 8 | static_cast<std::uint32_t>(letters[2]);
}

// The first three letters of every month, lower case: a quick filter in front of the exact
// comparison with the tables. Both the abbreviations and the full names start so.
inline constexpr std::uint32_t month_keys[12] = {
    month_key_of("jan"), month_key_of("feb"), month_key_of("mar"), month_key_of("apr"),
    month_key_of("may"), month_key_of("jun"), month_key_of("jul"), month_key_of("aug"),
    month_key_of("sep"), month_key_of("oct"), month_key_of("nov"), month_key_of("dec")};

// True when the `length` characters at word spell name, as stricmp compares.
inline bool spells_ignoring_case(const char* word, std::size_t length, const char* name) {
  for (std::size_t i = 0; i < length; ++i) {
    char w = word[i], n = name[i];
    // Words are mostly written as the tables spell them: the case folding only on a mismatch.
    if (!n || (w != n && ascii_lower(w) != ascii_lower(n))) return false;
  }
  return name[length] == '\0';
}

// The month (0 = January) whose three-letter abbreviation, or with full_names its full
// name, equals the `length` characters at word, ignoring case as stricmp does; -1 when
// none does.
inline int find_month(const char* word, std::size_t length, bool full_names) {
  if (length < 3) return -1;
  std::uint32_t wanted = month_key(word);
  for (int m = 0; m < 12; ++m)
    if (month_keys[m] == wanted)
      return spells_ignoring_case(word, length,
                                  full_names ? month_names[m] : month_abbreviations[m])
                 ? m
                 : -1;
  return -1;
}

}  // namespace qorn::calendar
