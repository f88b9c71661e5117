/*
 * Reads the height map along a direction and sets it against a water line that depends on
 * latitude, which gives both the land-or-sea test and the radius.
 */
#include "core/planet/PlanetSurface.h"

#include "engine/math/Geometry.h"

namespace pelmora {

std::optional<float> PlanetSurface::Height(Vector3 direction) const {
    if (!heightmap || !heightmap->IsReadable()) return std::nullopt;
    return heightmap->SampleBilinear(PolarUv(direction)).a;
}

float PlanetSurface::WaterLine(Vector3 direction) const {
    const float sinLatitude = direction.Normalized().y;
    const float cosLatitude = std::sqrt(std::max(0.0f, 1 - sinLatitude * sinLatitude));
    // At strength 1 the equator gains 0.05 and the poles lose 0.05; at 60 degrees of latitude
    // nothing changes.
    return waterLevel + centrifugalStrength * (cosLatitude - 0.5f) * 0.1f;
}

bool PlanetSurface::IsWater(Vector3 direction) const {
    const std::optional<float> height = Height(direction);
    return height && *height <= WaterLine(direction);
}

float PlanetSurface::RadiusAt(Vector3 direction) const {
    const std::optional<float> height = Height(direction);
    if (!height) return radius;
    const float water = WaterLine(direction);
    // Clamped, a water line of 0.5 puts ground of 0.75 at half the displacement; otherwise the
    // higher of ground and water counts.
    return radius + displacement * (clampWater ? InverseLerp(Clamp01(water), 1, *height) : std::max(*height, water));
}

} // namespace pelmora
