#pragma once

#include "engine/render/Drawable.h"

namespace pelmora {

/// The air round a planet at its node: a haze over the disc and a glowing limb. The defaults are today's Earth.
class AtmosphereShell : public Drawable {
public:
    static constexpr Color earthBlue{0.17f, 0.42f, 1};

    float innerMeshRadius = 1; ///< The ground's, in the node's units. Nothing shows at 0 or less.
    float height = 0.12f; ///< How far the thinnest air reaches, in ground radii.
    float middle = 0.5f; ///< How much of that height the dense air takes up, in 0..1.
    float innerFog = 0.25f; ///< The density over the disc.
    float outerFog = 0.15f; ///< The density beyond the limb; it still thins out below 0.
    float sky = 1; ///< The brightness beyond the limb.
    float brightness = 1; ///< Nothing shows at 0 or less.
    Color color = earthBlue; ///< How strongly each channel scatters. What is left of the sunlight tints the dusk.

    AtmosphereShell();
    void Draw(DrawList& list, const Camera& camera) override;

private:
    MeshPtr sphere;
    MaterialPtr material;
};

} // namespace pelmora
