/*
 * Raises the error for a `Ref` dereferenced while empty.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

namespace pelmora {

void ThrowEmptyRef() {
    throw std::logic_error("A reference was used that is unset or whose target is destroyed.");
}

} // namespace pelmora
