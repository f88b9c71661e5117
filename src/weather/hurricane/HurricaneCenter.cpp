/*
 * Reads a storm's centre out of a material and turns latitude and longitude into a direction.
 */
#include "weather/hurricane/HurricaneCenter.h"

namespace pelmora {

std::optional<Vector2> ReadHurricaneCenter(const Material& material, const HurricaneCenterProps& props) {
    // Both floats must be present; with only one, the vector is tried instead.
    if (material.Has(props.lat) && material.Has(props.lon))
        return Vector2{material.GetFloat(props.lat), material.GetFloat(props.lon)};
    if (material.Has(props.latLonVec)) {
        const Vector4 both = material.GetVector(props.latLonVec);
        return Vector2{both.x, both.y};
    }
    return std::nullopt;
}

Vector3 DirFromLatLon(float latDeg, float lonDeg) {
    return ToDirection({latDeg, lonDeg});
}

} // namespace pelmora
