#pragma once

#include "core/planet/QorPlanet.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"

namespace pelmora {

/// Whether the ground at a point of the world is at or under the planet's `waterLevel`. Without a height map it is
/// land.
bool IsWaterAtWorldPosition(const QorPlanet& planet, Vector3 worldPos, bool logResult);

/// A developer's probe: logs whether each pressed point is land or sea.
class PlanetClickProbeSimple : public Component {
public:
    Ref<Camera> cam; ///< The main one while unset.
    LayerMask planetLayerMask = Layers::all;
    bool logResult = true;

private:
    void Update() override;
};

} // namespace pelmora
