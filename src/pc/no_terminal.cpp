// Stands in for the terminal back end until one is linked: a weak definition, so the
// real one wins wherever it is present.
#include "pc/backend/backend.h"

namespace qorn::pc {

__attribute__((weak)) std::unique_ptr<Backend> make_terminal_backend() {
  return nullptr;
}

}  // namespace qorn::pc
