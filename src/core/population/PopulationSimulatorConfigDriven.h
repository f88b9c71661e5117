#pragma once

#include "core/clock/SimTimeController.h"
#include "core/environment/GameConfig.h"
#include "core/population/DisasterInstance.h"
#include "engine/math/Curve.h"

namespace pelmora {

class PlanetNightController;
class QorPlanet;

/// The world's population as one number, which answers to how habitable the planet is and takes the disasters' dead.
class PopulationSimulatorConfigDriven : public Component {
public:
    Ref<SimTimeController> simTime;
    Ref<GameConfig> configProvider; ///< Set by `PopulationEnvBridge`. Without it the planet counts as today's Earth.
    Ref<Label> populationText;
    Ref<Label> deltaPerYearText;
    Ref<PlanetNightController> planetNightController;
    Ref<QorPlanet> planet; ///< Its city lights go out with the people.

    // Today's Earth: the reference of the score, and what stands in for a quantity that cannot be read.
    static constexpr double EARTH_G = 9.80665;
    static constexpr double EARTH_SURF_K = 288;
    static constexpr double EARTH_SEA_K = 289;
    static constexpr double EARTH_P_HPA = 1013;
    static constexpr double EARTH_CO2_PPM = 422.8;
    static constexpr double EARTH_ROT_SPEED_KMPS = 0.465;

    double initialPopulation = 8'045'311'500;
    double minPopulation = 0;
    double maxPopulation = 9e11;
    bool lockWhenExtinct = true;

    // The base rates, and their drift over the years since 2025.
    double b0_perYear = 0.017;
    double d0_perYear = 0.008;
    Curve birthTrend = Curve::Smooth({{0, 1}, {25, 0.92f}, {50, 0.85f}, {75, 0.8f}});
    Curve deathTrend = Curve::Smooth({{0, 1}, {25, 0.95f}, {50, 0.92f}, {75, 0.9f}});
    double K0 = 1.2e10; ///< The carrying capacity.
    Curve techTrendForK = Curve::Smooth({{0, 1}, {50, 1.05f}, {75, 1.08f}});
    bool useLogisticCap = true;

    // The weights within the environment's score, and how much the score matters.
    float w_temp = 0.3f, w_sea = 0.15f, w_press = 0.15f, w_co2 = 0.25f, w_grav = 0.15f;
    float envImpactOnBirth = 0.5f, envImpactOnDeath = 0.6f, envImpactOnK = 0.8f;

    std::vector<DisasterInstance> activeDisasters;
    float disasterMortalityWeight = 1;
    float disasterKWeight = 1;

    float hardCutBirthTempC = 35; ///< Nobody is born from here up; -999 switches that off.
    float hardCutSeaLevelRise_m = 50; ///< Halves the capacity; 0 switches that off.
    float softStartSeaLevelRise_m = 20;

    bool enableExtremeTempDieoff = true;
    float heatDieoffStartC = 40, heatDieoffFullC = 90, heatMaxExtraMortPerYear = 1;
    float coldDieoffStartC = -30, coldDieoffFullC = -50, coldMaxExtraMortPerYear = 1;

    double Population() const { return population; }
    double LastDeltaPeople() const { return lastDeltaPeople; }
    bool IsExtinct() const { return population <= 0.5; }

    /// These act at once, also in a pause. The injured do not count.
    void ApplyDisasterCasualties(std::string disasterName, std::int64_t immediateDead, std::int64_t immediateInjured,
                                 double durationDays, float extraMortalityPerYear, float capacityLossRatio);
    void ApplyNukeDisaster(std::int64_t dead, std::int64_t injured);
    void ApplyAsteroidDisaster(std::int64_t dead, std::int64_t injured);
    void ApplyEarthquakeTsunami(std::int64_t dead, std::int64_t injured);
    void ApplyMoonDisaster(std::int64_t dead, std::int64_t injured);
    void AddDisaster(DisasterInstance d);
    void KillAllPopulation();

private:
    void Start() override;
    void Update() override;
    double GrowthPerYear() const;
    double Capacity(float years, double score) const;
    double Bounded(double people) const { return Clamp(people, minPopulation, maxPopulation); }
    /// Extinct for good: nothing changes, and the labels keep the last toll.
    bool IsFrozen() const { return lockWhenExtinct && IsExtinct(); }
    /// Tells the labels and the city lights.
    void Publish();

    double population = 0;
    double lastDeltaPeople = 0;
    bool lastNightState = true;
};

} // namespace pelmora
