// Stands in for the terminal back end in a build without one: a weak definition.
// The file name matters: in the static library this object must sit after the
// terminal back end's objects and before machine.o, so the linker, when it looks
// for the definition machine.o needs, meets the real one first.
#include "pc/backend/backend.h"

namespace qorn::pc {

__attribute__((weak)) std::unique_ptr<Backend> make_terminal_backend() { return nullptr; }

}  // namespace qorn::pc
