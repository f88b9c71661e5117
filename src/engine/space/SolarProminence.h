#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// Loops of glowing gas that rise from a sphere round the node and fall back into it, flickering along their arcs.
/// Changing the shape takes effect at the next `Rebuild`.
class SolarProminence : public Drawable {
public:
    float radius = 1; ///< Of the sphere that the loops stand on, in the node's units.
    float height = 0.35f; ///< Of the tallest loop above it, in radii.
    float width = 0.035f; ///< Of a loop, in radii.
    int loops = 9;
    float latitudeSpread = 25; ///< Degrees: the feet stand this close to the node's equator.
    std::uint32_t seed = 7;
    float brightness = 1; ///< A calm glow; a flare reaches 100. Nothing shows at 0 or less.
    Color color{1, 0.42f, 0.12f};

    SolarProminence();
    void Rebuild();
    void Draw(DrawList& list, const Camera& camera) override;

private:
    MeshPtr mesh;
    MaterialPtr material;
    ShaderValues values;
};

} // namespace pelmora
