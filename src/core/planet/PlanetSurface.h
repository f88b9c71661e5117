#pragma once

#include "engine/render/Texture.h"

#include <optional>

namespace pelmora {

/// The planet's shape as plain values: the one place that knows where the sea is and how high the ground stands.
/// Directions are in the planet's own frame and of any length; heights and levels are fractions of `displacement`.
struct PlanetSurface {
    TexturePtr heightmap; ///< Heights in alpha.
    float radius = 1;
    float displacement = 0;
    float waterLevel = 0;
    float centrifugalStrength = 0;
    bool clampWater = false;

    /// Nothing without a height map that the processor can read.
    std::optional<float> Height(Vector3 direction) const;
    /// `waterLevel` as the spin bends it: up at the equator and down at the poles.
    float WaterLine(Vector3 direction) const;
    /// Whether the ground is at or under the water line; never without a height map.
    bool IsWater(Vector3 direction) const;
    /// From the centre to the ground, or to the water over it.
    float RadiusAt(Vector3 direction) const;
    Vector3 PointAt(Vector3 direction) const { return direction.Normalized() * RadiusAt(direction); }

    /// The same planet with its sea at `waterLevel` at every latitude.
    PlanetSurface WithoutBulge() const {
        PlanetSurface level = *this;
        level.centrifugalStrength = 0;
        return level;
    }
    bool operator==(const PlanetSurface&) const = default;
};

} // namespace pelmora
