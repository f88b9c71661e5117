#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Makes `self` the instance, unless another one lives: then it destroys `self`'s node and returns false.
template <class T>
bool ClaimInstance(Ref<T>& instance, T& self) {
    if (instance && instance != &self) {
        self.node().Destroy();
        return false;
    }
    instance = self;
    return true;
}

} // namespace pelmora
