#pragma once

#include "core/clock/SimTimeController.h"
#include "core/environment/GameConfig.h"

namespace pelmora {

class PlanetWaterLevelAdapter;

/// What the driver needs of the impact pipeline.
class IImpactClearer {
public:
    virtual ~IImpactClearer() = default;
    virtual void ClearAllImpacts() = 0;
};

/// What the driver needs of the nuclear war.
class INuclearWar {
public:
    virtual ~INuclearWar() = default;
    /// False when the war is refused, before anything is paid or changed.
    virtual bool ExecuteWar(int missileCount) = 0;
};

/// Steps the environment model by the clock, and is the one door through which the interface and the disasters change
/// the planet. References that the scene leaves unset are looked up when it wakes.
class SimulationManager : public Component {
public:
    Ref<GameConfig> config;
    Ref<Component> impactFX; ///< An `IImpactClearer`.
    float defaultMassFactor = 1; ///< These two replace a factor of 0 or less in the model.
    float defaultRadiusFactor = 1;
    Event<GameConfig&> OnEnvironmentComputed; ///< After each step and each recompute, but not after the setters.
    bool recomputeOnStart = true;
    bool logDebug = true;
    std::vector<Ref<PlanetWaterLevelAdapter>> waterAdapters;
    std::vector<Ref<Node>> MenuBtn; ///< The planet buttons, shown again once water has arrived.
    Ref<SimTimeController> simTime;
    float nuclearWarYieldPerMissileMt = 5;
    Ref<Component> nuclearWarController; ///< An `INuclearWar`.
    std::function<bool()> resetMars; ///< Resets Mars and returns true while Mars is shown.

    void RecomputeAndBroadcast();
    void Broadcast();

    void SetMassFactor(float value);
    /// Also clears the craters, which no longer fit.
    void SetRadiusFactor(float value);
    void SetSurfaceTempScale(float value);
    void SetSeaTempScale(float value);
    void SetPressureFactor(float value);
    void SetCO2Factor(float value);

    void ApplyMeteorImpactHeat(float meteorRadiusKm, bool isOceanHit);
    void ApplyEarthquake(float magnitude);
    void ApplyNuclearStrike(float totalYieldMt);
    /// The war and its climate strike; a war that its controller refuses strikes nothing. Without a controller the
    /// climate suffers alone. Returns whether anything struck.
    bool ApplyNuclearWar(int missileCount);
    void ApplyWaterInventory(int waterCount);
    /// A heat that the whole surface takes at once, as from the fall of the Moon: the present surface temperature rises
    /// to `surfaceTempK` and the sea's by the model's share of that rise, at once rather than as the climate relaxes.
    /// It never cools, and the climate goes on from there. The model is recomputed, so that a sea this hot boils away.
    void RaiseSurfaceTemperature(float surfaceTempK);

    /// The reset: of Mars while that is shown, else of the whole scene.
    void LoadScene();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    /// Logs `warning` when there is none.
    bool HasConfig(std::string_view warning) const;

    /// These two speak only with `logDebug`.
    void Trace(const std::string& line) const;
    void Warn(std::string_view text) const;
};

} // namespace pelmora
