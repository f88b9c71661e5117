#pragma once

#include "core/water/PlanetWaterWave.h"
#include "shell/input/InteractionManager.h"

namespace pelmora {

/// Gives the meteor tool its crater and wave, and the tsunami tool its wave.
class ClickDeformEarthAdapter : public Component {
public:
    std::function<void(Vector3 worldPos)> deform; ///< The scene sets it to `ClickDeformEarth::DeformAtWorld`.
    Ref<PlanetWaterWave> waterWave;

    void OnHazard(ToolType tool, Vector3 worldPos, Vector3 worldNormal);
};

} // namespace pelmora
