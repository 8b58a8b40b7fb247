// What the C face's definitions share: the porting headers under their link names, and the
// narrowing of the manual's int arrays to the library's 16-bit ones.
#pragma once

#define QORN_DOS_IMPLEMENTATION 1
#include "../../include/qorn-dos/bios.h"
#include "../../include/qorn-dos/conio.h"
#include "../../include/qorn-dos/dir.h"
#include "../../include/qorn-dos/dos.h"
#include "../../include/qorn-dos/qorn.h"

#include <cstdint>
#include <vector>

namespace qorn::porting {

// The first n values of an int array, each cut to 16 bits as the PC's int held it; empty for
// a null array or an n of 0 or below.
inline std::vector<std::int16_t> narrow16(const int* values, int n) {
  std::vector<std::int16_t> out;
  if (!values || n <= 0) return out;
  out.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(static_cast<std::int16_t>(values[i]));
  return out;
}

// The narrowed array's data, or null where the caller passed null.
inline const std::int16_t* data_or_null(const int* original, const std::vector<std::int16_t>& v) {
  return original ? v.data() : nullptr;
}

}  // namespace qorn::porting
