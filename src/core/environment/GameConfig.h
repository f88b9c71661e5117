#pragma once

#include "core/environment/Units.h"
#include "engine/scene/Component.h"

namespace pelmora {

/// The planet's physical state: the factors that the player edits, what follows from them, and the heat that disasters
/// leave. It keeps no time of its own; `SimulationManager` steps it.
class GameConfig : public Component {
public:
    static constexpr float gEarth = 9.80665f;
    static constexpr float H_Earth_km = 8.5f;
    static constexpr double G_SI = 6.6743e-11;
    static constexpr double EarthMassMantissa = 5.972;
    static constexpr double EarthRadiusKmRef = 6371;
    static constexpr double earthPressure_hPa = 1013;
    static constexpr double earthCO2_ppm = 422.8;
    static constexpr double drySeaLevel_m = -4385.5;
    static constexpr float seaShareOfWarming = 0.8f; ///< The seas warm by this share of the surface's warming.

    // Inputs.
    std::int64_t population = 8'045'311'500; ///< Only shown by the parameter panel.
    double mass_kg = EarthMassMantissa; ///< In 10^24 kg; 0 or less stands for the Earth's.
    float rotationPeriod_km = 0.465f; ///< The equator's speed in km/s, not a period.
    float orbitalPeriod_d = 365.256f; ///< Only shown by the parameter panel.
    float coreTemp_K = 5400;
    float baseSurfaceTemp_K = 288;
    float baseSeaTemp_K = 289;
    float massFactor = 1;
    float radiusFactor = 1;
    float pressureFactor = 1;
    float CO2Factor = 1;
    float surfaceTempScale = 1;
    float seaTempScale = 1;

    // What `ComputeDerived` makes of them.
    double radius_km = EarthRadiusKmRef;
    double density = 5.51; ///< g/cm³.
    double SurfaceGravity = 9.80665; ///< m/s².
    double EscapeVelocity = 11.2; ///< km/s.
    float g_mps2 = 0;
    float scaleHeight_km = 0;
    double atmPressure_hPa = earthPressure_hPa;
    double co2_ppm = static_cast<float>(earthCO2_ppm);
    double seaLevel_m = 0; ///< Above today's.
    float targetSurfaceTemp_K = 0;
    float targetSeaTemp_K = 0;

    // The present temperatures, which relax toward their targets.
    float surfaceTemp_K = 0;
    float seaTemp_K = 0;
    float climateRelaxYears = 10; ///< 0 or less jumps to the targets.
    bool freezeAtMinSurfaceTemp = false;
    float minSurfaceTemp_K = 30, maxSurfaceTemp_K = 6000;
    float minSeaTemp_K = 30, maxSeaTemp_K = 6000;

    // The air.
    float pressureAlpha = 1; ///< The power of the mass factor in the pressure.
    float co2MassAlpha = 0.4f; ///< The same in the CO2.
    float co2ClimateSensitivity_K_perLog = 4.3f;

    // The sea.
    float waterInventoryFactor = 0; ///< Units brought by water planets.
    float waterInventoryPerUnit_m = 10;
    float seaLevelPerDegK = 5; ///< Metres.
    float dryLockSeaLevel_m = -380; ///< A sea that falls this far never returns by itself.
    bool permanentlyDry = false;

    // A planet that is thin-aired, large and light all at once cools.
    float maxThinAtmoCooling_K = 220;
    float coolingPressureGate_Pf = 0.2f;
    float coolingRadiusGate = 10;
    float coolingMassGate = 0.3f;
    float coolingSharpness = 1;

    // A compact one heats; the gates are in Earth gravities.
    float compact_gGate = 50, compact_gGateMax = 1000;
    float maxCompactHeating_K = 1800;
    float compactSharpness = 1.2f;
    float tinyRadiusBoostPow = 0.5f;

    bool enableCoreHeatCoupling = true;
    float coreTempRef_K = 5500; ///< Neither warms nor cools the surface.
    float coreHeatExp = 1.2f;
    float maxCoreHeatBoost_K = 1500;

    // Long days heat and short ones cool.
    bool enableRotationClimate = true;
    float rotRefHours = 24, slowRotFullHours = 240, fastRotFullHours = 6;
    float maxSlowRotHeating_K = 30;
    float maxFastRotCooling_K = 15;

    // A disaster leaves a hot part that fades in months and a cold part that lingers for years.
    float disasterExtraHeat_K = 0; ///< Their sum.
    float disasterHeatHot_K = 0;
    float disasterHeatCold_K = 0;
    float disasterHeatDecayYears = 0.2f;
    float disasterWinterDecayYears = 3;
    float disasterWinterFraction = 0.3f;
    float disasterCO2_ppm = 0;

    float nuclearMaxYield_Mt = 15000; ///< Of one event.
    float nuclearEnergyPerMt_K = 0.003f;
    float nuclearWarmFraction = 0.3f;
    float nuclearColdFraction = 1;
    float nuclearMaxCO2_ppm = 3000;
    float nuclearCO2PerMt_ppm = 0.02f;
    float nuclearCO2DecayYears = 0; ///< 0 keeps it for good.

    /// Raised at the start and by the setters, also while time stands still; never by a step.
    Event<GameConfig&> OnEnvironmentComputed;

    /// These clamp, recompute and raise the event.
    void SetMassFactor(float value) { Set(massFactor, value, 0.01f, 100); }
    void SetRadiusFactor(float value) { Set(radiusFactor, value, 0.01f, 50); }
    void SetCoreTempK(float value) { Set(coreTemp_K, value, 0, 20000); }
    void SetSurfaceTempScale(float value) { Set(surfaceTempScale, value, 0.01f, 100); }
    void SetSeaTempScale(float value) { Set(seaTempScale, value, 0.01f, 100); }
    void SetPressureFactor(float value) { Set(pressureFactor, value, 0.01f, 100); }
    void SetCO2Factor(float value) { Set(CO2Factor, value, 0.01f, 100); }

    void ComputeDerived();
    /// Puts the present temperatures on the targets of the inputs. A scene does so before the start: at 0 K the first
    /// computation would find the seas frozen dry.
    void SettleTemperatures();
    void Broadcast() { OnEnvironmentComputed(*this); }

    /// These reach the targets at the next `ComputeDerived`.
    void AddDisasterHeat(float extraK);
    void AddNuclearEvent(float totalYieldMt);
    void StepDisasterWithSimTime(double deltaSimDays);
    void StepClimateWithSimTime(double deltaSimDays);

private:
    /// Keeps the digits that a float loses: near 288 K a frame's step is smaller than its last one.
    struct Relaxation {
        double exact = 0;

        void Step(float& value, float target, float fraction);
    };

    void Start() override;
    void Set(float& input, float value, float low, float high);
    void ComputeBody();
    void ComputeTargets();
    void ComputeSeaLevel();
    void SumDisasterHeat();
    void JumpToTargets();

    Relaxation surfaceRelaxation, seaRelaxation;
};

} // namespace pelmora
