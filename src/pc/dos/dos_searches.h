// The DOS directory searches still open (findfirst, findnext) and the disk transfer area.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qorn::pc::detail {

struct FoundEntry {
  std::string name;
  char attrib;
  std::uint16_t time, date;
  std::int32_t size;
};

// The searches still open: findnext finds its list by the number kept in the record. The
// oldest is forgotten when a new one needs its slot, so abandoned searches cost nothing.
struct DosSearches {
  std::array<std::vector<FoundEntry>, 16> lists;
  std::array<std::uint32_t, 16> ids{};
  std::uint32_t next_id = 1;
  char default_dta[128] = {};
  char* dta = default_dta;
};

// The PC's searches (held by its owner, pc.cpp).
DosSearches& dos_searches();

}  // namespace qorn::pc::detail
