/*
 * Finds where rays meet spheres and planes, and converts between directions, latitude and
 * longitude, and map coordinates. The conversions divide out the direction's length, so it need
 * not be a unit vector, but the sphere test needs a unit ray.
 */
#include "engine/math/Geometry.h"

namespace pelmora {
namespace {

float LatitudeRadians(Vector3 direction) {
    const float length = direction.Length();
    return length > 0 ? SafeAsin(direction.y / length) : 0;
}

} // namespace

std::optional<float> IntersectSphere(Ray ray, Vector3 center, float radius) {
    const Vector3 offset = ray.origin - center;
    const float along = Dot(offset, ray.direction);
    // Measured from the ray's nearest point, which keeps its precision for a small sphere far away.
    const float discriminant = radius * radius - (offset - ray.direction * along).SqrLength();
    if (discriminant < 0) return std::nullopt;
    // The nearer of the two crossings. From z = -10 along +Z to a sphere of radius 2 at the
    // origin, `along` is -10 and the distance 8. From inside, this crossing lies behind the ray
    // and comes out negative.
    const float distance = -along - std::sqrt(discriminant);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<float> IntersectPlane(Ray ray, Vector3 point, Vector3 normal) {
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    // The normal's sign cancels out, so the plane is met from either side.
    const float distance = Dot(point - ray.origin, normal) / approach;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

LatLon ToLatLon(Vector3 direction) {
    return {Clamp(LatitudeRadians(direction) * radToDeg, -90, 90), Atan2(direction.z, direction.x) * radToDeg};
}

Vector3 ToDirection(LatLon place) {
    const float latitude = place.latitude * degToRad;
    const float longitude = place.longitude * degToRad;
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
}

Vector2 PolarUv(Vector3 direction) {
    // +X gives -0.5, which `Repeat` brings to 0.5, the middle of the map; +Z gives 0.75.
    return {Repeat(Atan2(direction.x, direction.z) / (-2 * pi) - 0.25f, 1), LatitudeRadians(direction) / pi + 0.5f};
}

} // namespace pelmora
