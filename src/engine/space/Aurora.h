#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// Curtains of light round both magnetic poles of the planet at its node, seen on the night side. Each path is one
/// wavering ring of curtain; more paths fill the oval.
class Aurora : public Drawable {
public:
    float planetRadius = 1; ///< In the node's units. Nothing shows at 0 or less.
    float brightness = 4; ///< Nothing shows at 0 or less.
    float latitude = 67; ///< Of the oval's middle, in degrees from the equator.
    float curtainHeight = 0.035f; ///< In planet radii, above the ground.
    Color lowColor{0.2f, 1, 0.45f}; ///< Near the ground; the top fades to `highColor`.
    Color highColor{0.75f, 0.25f, 1};

    Aurora();
    int PathCount() const { return pathCount; }
    void SetPathCount(int count);
    void Draw(DrawList& list, const Camera& camera) override;

private:
    void Rebuild();

    int pathCount = 5;
    MeshPtr mesh;
    MaterialPtr material;
};

} // namespace pelmora
