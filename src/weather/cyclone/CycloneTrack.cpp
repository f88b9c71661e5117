/*
 * Converts between places and direction vectors, and moves a storm along its track by a number of
 * days.
 */
#include "weather/cyclone/CycloneTrack.h"

#include "engine/math/Scalar.h"

namespace pelmora::CycloneTrack {
namespace {

constexpr float toRadians = 0.017453292f;
constexpr float toDegrees = 57.29578f;

// Brings 190 to -170. The clamp catches rounding at the edges of the range.
float WrapLongitude(float longitude) {
    float x = longitude + 180;
    x -= std::floor(x / 360) * 360;
    return std::clamp(x, 0.0f, 360.0f) - 180;
}

} // namespace

Vector3 Direction(Place place) {
    const float phi = place.latitude * toRadians, lambda = place.longitude * toRadians;
    return {std::cos(phi) * std::cos(lambda), std::sin(phi), std::cos(phi) * std::sin(lambda)};
}

Place Coordinates(Vector3 direction) {
    Vector3 d;
    if (direction.Length() > 1e-5f) {
        d = direction / direction.Length();
        d.y = std::clamp(d.y, -1.0f, 1.0f);
    }
    return {Asin(d.y) * toDegrees, Atan2(d.z, d.x) * toDegrees};
}

Place Advance(Place place, float days) {
    // Blends from 0 at 18° to 1 at 35°, smoothly at both ends. The zonal drift thus goes from -3.2
    // to 5 and changes sign near 25°.
    const float t = Clamp01((std::abs(place.latitude) - 18) / 17);
    const float s = t * t * (3 - 2 * t);
    const float poleward = 1.4f + 1.2f * s; // Degrees a day.
    const float zonal = -3.2f + 8.2f * s;

    const float away = place.latitude < 0 ? -1.0f : 1.0f;
    const float latitude = std::clamp(place.latitude + away * poleward * days, -82.0f, 82.0f);
    // Degrees of longitude shrink towards the poles; the floor of 0.25 limits the speed-up to
    // fourfold.
    const float stretch = std::max(std::cos(place.latitude * toRadians), 0.25f);
    return {latitude, WrapLongitude(place.longitude + zonal * days / stretch)};
}

} // namespace pelmora::CycloneTrack
