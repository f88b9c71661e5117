#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

/// Where a tropical storm stands and where the trade winds and the westerlies carry it. A place is a latitude and a
/// longitude in degrees; a direction is a planet-local vector (cos φ cos λ, sin φ, cos φ sin λ).
namespace CycloneTrack {

struct Place {
    float latitude = 0, longitude = 0;
};

Vector3 Direction(Place place);
/// The zero vector gives (0, 0).
Place Coordinates(Vector3 direction);
/// Westward and poleward in the tropics, recurving eastward beyond 35°.
Place Advance(Place place, float days);

} // namespace CycloneTrack

} // namespace pelmora
