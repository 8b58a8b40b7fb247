// The builders' zero-filled allocations, with a seam through which tests make one fail.
#include <cstdlib>

#include "menu/menu_internal.h"

namespace qorn {

namespace {
int allocations_made = 0;
int failing_allocation = 0;  // 0: none
}  // namespace

void* menu_detail::menu_calloc(std::size_t bytes) {
  ++allocations_made;
  if (failing_allocation != 0 && allocations_made == failing_allocation) return nullptr;
  return std::calloc(1, bytes);
}

int menu_testing::fail_allocation(int nth) {
  const int made = allocations_made;
  allocations_made = 0;
  failing_allocation = nth;
  return made;
}

}  // namespace qorn
