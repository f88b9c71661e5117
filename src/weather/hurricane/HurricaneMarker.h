#pragma once

#include "weather/hurricane/HurricaneCenter.h"

namespace pelmora {

/// Keeps `marker` over the hurricane's centre on `sphere`, reading the centre back from the hurricane material.
class HurricaneMarker : public Component {
public:
    MaterialPtr hurricaneMat; ///< The material of a renderer on this node while unset.
    Ref<Node> sphere;
    Ref<Node> marker; ///< May be unset: `worldPos` is worked out all the same.
    std::string centerLatProp = "_CenterLat";
    std::string centerLonProp = "_CenterLon";
    std::string centerLatLonVecProp = "_CenterLatLon";
    float radiusOverride = 0; ///< World units; half the sphere's world scale on x while 0 or less.
    Vector3 worldPos; ///< Last worked out.

    /// (latitude, longitude) from the material, or nothing.
    std::optional<Vector2> TryGetLatLon() const;

private:
    void Update() override;
};

} // namespace pelmora
