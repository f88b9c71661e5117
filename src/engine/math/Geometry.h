#pragma once

#include "engine/math/Vector.h"

#include <optional>

namespace pelmora {

struct Rect {
    Vector2 min, max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    /// Whether the two share any area; touching edges do not.
    bool Overlaps(Rect r) const { return min.x < r.max.x && r.min.x < max.x && min.y < r.max.y && r.min.y < max.y; }
    Rect Union(Rect r) const {
        return {{std::min(min.x, r.min.x), std::min(min.y, r.min.y)},
                {std::max(max.x, r.max.x), std::max(max.y, r.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

struct Bounds {
    Vector3 min, max;

    Vector3 Size() const { return max - min; }
    Vector3 Center() const { return (min + max) / 2; }
    void Enclose(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< Of unit length.

    Vector3 At(float distance) const { return origin + direction * distance; }
};

/// How far along the ray it enters the sphere; nothing for a miss or a ray that starts inside.
std::optional<float> IntersectSphere(Ray ray, Vector3 center, float radius);
/// How far along the ray it meets the plane; nothing when that is behind it or never.
std::optional<float> IntersectPlane(Ray ray, Vector3 point, Vector3 normal);

/// A place on a globe, in degrees. Longitude 0 is +X and 90 E is +Z.
struct LatLon {
    float latitude = 0, longitude = 0;
};

/// Only the direction counts; the zero vector gives (0, 0).
LatLon ToLatLon(Vector3 direction);
Vector3 ToDirection(LatLon place);
/// Where a direction lies on an equirectangular map with 180 W at u = 0 and the south pole at v = 0.
Vector2 PolarUv(Vector3 direction);

} // namespace pelmora
