#pragma once

#include "impacts/bodies/FallingBody.h"

namespace pelmora {

class PlanetSpinBySimDay;
class PlanetWaterLevelAdapter;
class SimpleToggleView;
class SimulationManager;

/// A ball of water as large as a number of planets. It falls like a meteor, and where it lands the seas rise.
class WaterPlanetBody : public FallingBody {
public:
    int waterPlanetCount = 1; ///< What it carries. The launcher sets it.
    Ref<SimulationManager> sim; ///< Looked up by `Init` while unset.
    std::vector<Ref<PlanetWaterLevelAdapter>> waterAdapters; ///< Named in the log at the impact, and left alone.
    Ref<SimpleToggleView> spinToggle; ///< These two are looked up by `Init`.
    Ref<PlanetSpinBySimDay> planetSpin;
    float onRotationDegPerDay = 360; ///< The spin restored at the impact, while the player's switch is on.
    float offRotationDegPerDay = 0;

    WaterPlanetBody() { lingerSeconds = 0.5f; }
    void Init(Node* planet, Vector3 initialVelocity, float planetRadiusUnits);

private:
    void OnImpact() override;
};

} // namespace pelmora
