#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Node.h"

namespace pelmora {

class HurricaneControllerV2B;

/// The settings of a preview of a hurricane's path; it draws nothing by itself.
class HurricanePathPreview : public Component {
public:
    Ref<Node> sphere;
    Ref<HurricaneControllerV2B> controller;
    Vector2 startLatLon; ///< Degrees: x the latitude, y the longitude.
    Vector2 endLatLon;
    int segments = 64;
    Color pathColor{0.2f, 0.8f, 1, 1};
    float pointSize = 0.02f;

    /// Half the sphere's world scale on x, or 1 without a sphere.
    float Radius() const { return sphere ? sphere->WorldScale().x / 2 : 1; }
};

} // namespace pelmora
