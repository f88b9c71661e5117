#pragma once

#include "engine/space/AtmosphereShell.h"
#include "weather/drivers/AtmosphereTargets.h"

namespace pelmora {

class GameConfig;
class SimulationManager;
class UIDefaultsBinder;

/// Keeps the atmosphere shell in step with the planet: its height from gravity and heat, its fog and sky from the
/// pressure, its brightness from the mass. The shell eases over simulated days, so it holds still in a pause.
class AtmosphereQORDriver : public Component {
public:
    Ref<SimulationManager> sim; ///< These three are looked up while unset.
    Ref<GameConfig> env;
    Ref<AtmosphereShell> qor;
    Ref<UIDefaultsBinder> uiBinder; ///< Its mass scale is preferred; never looked up.
    AtmosphereTuning tuning;
    float lerpSeconds = 3; ///< Simulated days, despite the name.
    bool setQorToBaseOnEnable = true;
    bool logDebug = true;

    void OnEnv(GameConfig& e);
    void ComputeTargets();
    void ComputeTargetsAndReset();
    void ForceRetarget();
    void RebaselineAndRetarget();
    void RebaselineNow();
    void ApplyImmediate();

    const AtmosphereLook& Current() const { return current; }
    const AtmosphereLook& Target() const { return target; }
    float LerpParameter() const { return tLerp; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    float MassScale() const;
    void Write(const AtmosphereLook& look, float heightFactor) const;

    float tLerp = 0;
    AtmosphereLook current, target;
    float lastMf = -1, lastP = -1, lastTempC = -9999;
};

} // namespace pelmora
