#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

#include <optional>

namespace pelmora {

/// The names under which a hurricane material holds the storm's centre, in degrees.
struct HurricaneCenterProps {
    std::string lat = "_CenterLat";
    std::string lon = "_CenterLon";
    std::string latLonVec =
        "_CenterLatLon"; ///< x the latitude, y the longitude; read when the two floats are not both set.
};

/// The centre as (latitude, longitude), or nothing when the material holds neither form.
std::optional<Vector2> ReadHurricaneCenter(const Material& material, const HurricaneCenterProps& props);

/// (cos lat cos lon, sin lat, cos lat sin lon) in a sphere's own frame.
Vector3 DirFromLatLon(float latDeg, float lonDeg);

} // namespace pelmora
