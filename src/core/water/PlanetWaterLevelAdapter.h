#pragma once

#include "core/clock/SimTimeController.h"
#include "core/environment/GameConfig.h"
#include "core/planet/QorPlanet.h"

namespace pelmora {

/// Owns the planet's water level: ice melts, seas evaporate and boil, and at last molten rock rises in their place.
/// Levels are in height-map values. References that the scene leaves unset are looked up.
class PlanetWaterLevelAdapter : public Component {
public:
    Ref<QorPlanet> planet;
    Ref<GameConfig> config;
    Ref<SimTimeController> simTime;
    Ref<Node> earthOcean; ///< While it is inactive the planet keeps no water.

    float meltStartC = 18, meltFullC = 40;
    float evapStartC = 100;
    double meltTimeYears = 20; ///< From today's sea to full melt, at the full rate.
    double evapTimeYears = 5; ///< From today's sea to none.
    float waterLevelBase = 0.5585f; ///< Today's sea.
    float waterLevelMax = 0.575f; ///< With all ice melted.
    float waterLevelMaxFromMeteor = 1.2f; ///< With added water, too.
    bool allowHighWaterLevelExperiment = false; ///< Lifts the ceilings and the dry lock.
    float dryWaterLevelThreshold = 0.01f;

    // A change smaller than this waits for the interval, in real seconds.
    float minDeltaWL = 5e-4f;
    float minApplyIntervalSeconds = 0.1f;

    bool enableHardBoil = true;
    float hardBoilStartC = 1000, hardBoilFullC = 1100;

    bool enableSuperHotOverride = true;
    float superHotStartC = 1300, superHotFullC = 3000;
    float superHotWaterLevel = 1;
    std::string superHotTerrainLayerName = "Earth_Terrain"; ///< Only a planet on this layer melts.

    void ApplyWaterFromMeteor(int waterCount, bool allowFromDry);
    void ApplySeaLevelFromConfigImmediate(int waterCount) { ApplyWaterFromMeteor(waterCount, true); }

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FindReferences();
    float TemperatureC() const;
    bool IsLockedDry() const { return climateDryLocked && !allowHighWaterLevelExperiment; }
    float Capped(float level) const;
    void InitFillFromCurrentWaterLevel();
    void MoveFill(double years);
    void ApplyWaterLevelFromFill(bool force);
    void ApplyHardBoil();
    void ApplySuperHotOverride();
    void Write(float level);

    float waterFill01 = 0; ///< -1 is dry, 0 today's sea and 1 full melt.
    float externalWaterWL = 0; ///< Brought by water planets, on top of the fill.
    bool climateDryLocked = false; ///< Ends only with the scene.
    int _superHotTerrainLayer = -1; ///< The number of `superHotTerrainLayerName`; -1 for none.
    float lastTempC = 0;
    float lastAppliedWL = 0;
    double lastApplyTime = 0;
};

} // namespace pelmora
