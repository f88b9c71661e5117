#pragma once

#include "engine/space/Aurora.h"
#include "weather/drivers/AuroraTargets.h"

namespace pelmora {

class GameConfig;
class SimulationManager;
class UIDefaultsBinder;

/// Sets every aurora's brightness and path count from the planet: a heavier planet with a hot core glows brighter
/// with more curtains, weak gravity dims them, and a surface too hot or too cold puts them out.
class AuroraQORDriver : public Component {
public:
    using AuroraEnvironmentInputs = pelmora::AuroraEnvironmentInputs;

    Ref<SimulationManager> sim; ///< Looked up while unset, and `env` taken from it.
    Ref<GameConfig> env;
    std::vector<Ref<Aurora>> auroras; ///< Every active one of the scene while empty.
    Ref<UIDefaultsBinder> uiBinder; ///< Never looked up.
    AuroraTuning tuning;
    bool useMagneticField = false;
    float defaultMagneticField = 1; ///< There is no live source of either; these stand for them when switched on.
    bool useSolarWind = false;
    float defaultSolarWind = 1;
    float lerpSeconds = 2; ///< Real seconds.

    void OnEnvChanged(GameConfig& config);
    void ComputeTargets();
    void ComputeTargets(const AuroraEnvironmentInputs& inputs);
    void ApplyImmediate();
    AuroraEnvironmentInputs SampleInputs() const;

    float CurrentBrightness() const { return curBrightness; }
    int CurrentPathCount() const { return curPathCount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Write() const;

    float curBrightness = 0, tgtBrightness = 0;
    int curPathCount = 0, tgtPathCount = 0;
    float lastMass = -1, lastMag = -1, lastWind = -1;
};

} // namespace pelmora
