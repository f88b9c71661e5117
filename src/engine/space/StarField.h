#pragma once

#include "engine/render/MeshRenderer.h"

namespace pelmora {

/// The real stars that the naked eye sees, infinitely far away and turned with its node.
class StarField : public MeshRenderer {
public:
    /// Reads the baked catalogue. Throws `AssetError`.
    StarField();
};

} // namespace pelmora
