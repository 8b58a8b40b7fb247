#pragma once

#include <cstdint>

namespace qorn {}  // namespace qorn
