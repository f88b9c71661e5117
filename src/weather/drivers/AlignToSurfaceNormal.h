#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Faces its node toward the planet's centre and lifts it along the surface normal. The lift is added to where the node
/// stands every frame, so it climbs by `surfaceOffset` a frame unless something else places it each frame.
class AlignToSurfaceNormal : public Component {
public:
    Ref<Node> planet;
    float surfaceOffset = 0.01f; ///< Scene units a frame.

private:
    void Update() override;
};

} // namespace pelmora
