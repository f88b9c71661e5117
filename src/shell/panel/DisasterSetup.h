#pragma once

#include "shell/panel/SetupValue.h"

namespace pelmora {

class PlanetWaterWave;
class SimulationManager;

/// The set-up controls of five disasters. Each one's last button hands its value to the disaster's launcher.
class DisasterSetup : public Referable {
public:
    using Kind = SetupValue::Kind;

    static constexpr float METEOR_MIN_KM = 0.1f, METEOR_MAX_KM = 500;
    static constexpr float EARTHQUAKE_MIN = 0.1f, EARTHQUAKE_MAX = 15;
    static constexpr float NUCLEAR_MIN = 1, NUCLEAR_MAX = 15000;
    static constexpr int WATERPLANET_MIN = 1, WATERPLANET_MAX = 40;

    SetupValue meteor{Kind::Tenths, {METEOR_MIN_KM, METEOR_MAX_KM}, ButtonRow::Scaling(0.1f)}; ///< Its radius in km.
    SetupValue earthquake{Kind::Tenths, {EARTHQUAKE_MIN, EARTHQUAKE_MAX}, ButtonRow::Adding(0.1f)}; ///< Its magnitude.
    SetupValue nuclear{Kind::Whole, {NUCLEAR_MIN, NUCLEAR_MAX}, ButtonRow::Adding(1)}; ///< The warhead's yield.
    SetupValue nuclearWar{Kind::Whole, {1, 200}, ButtonRow::Adding(1), 10}; ///< The number of missiles.
    SetupValue waterPlanet{Kind::ShownWhole, {WATERPLANET_MIN, WATERPLANET_MAX}, ButtonRow::Adding(1)}; ///< How many.

    // The launchers, which the scene connects. Each takes the value and arms its target pick.
    std::function<void(float radiusKm)> meteorSpawn;
    std::function<void(float yield)> nukeSpawn;
    std::function<void()> earthquakeSpawner; ///< It reads the magnitude when the quake starts.
    std::function<void(int count)> waterPlanetSpawn;

    Ref<PlanetWaterWave> planetWaterWave; ///< The instance while unset.
    float tsunamiScalePerMagnitude = 0.01f;

    /// The driver may be null.
    void Start(SimulationManager* driver);
    /// The magnitude of the quake that a meteor sets off.
    float MapMeteorRadiusToEarthquake(float radiusKm) const;

private:
    void OnMeteorSizeDone();
    void OnEarthquakeDone();
    void OnNuclearDone();
    void OnNuclearWarExecute();
    void OnWaterPlanetDone();
    void ApplyEarthquakeMagnitudeAndWave();

    Ref<SimulationManager> sim;
};

} // namespace pelmora
