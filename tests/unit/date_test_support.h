// Taking over the heap texts and records that the date functions return.
#pragma once

#include <qorn/date.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace date_test {

// The text, released; "<null>" for a null result.
inline std::string take(char* text) {
  std::string copy = text ? text : "<null>";
  std::free(text);
  return copy;
}

// The record, released; nullopt for a null result.
inline std::optional<qorn::ddate> take(qorn::ddate* record) {
  if (!record) return std::nullopt;
  qorn::ddate copy = *record;
  std::free(record);
  return copy;
}

struct ymd {
  int yr, da, mo;
};

inline bool same(const std::optional<qorn::ddate>& got, ymd want) {
  return got && got->yr == want.yr && got->da == want.da && got->mo == want.mo;
}

}  // namespace date_test
