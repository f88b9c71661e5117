/*
 * Derives a planet's gravity, air, target temperatures and sea level from editable factors, and
 * moves the present temperatures toward those targets. The body is computed before the targets,
 * which need its gravity, and the sea level comes last. The present surface temperature feeds back
 * into the air and sets the sea level, so a result depends on the climate's past as well as on the
 * inputs. Disasters only change stored heat and CO2, which the next computation picks up.
 */
#include "core/environment/GameConfig.h"

#include "core/environment/ClimateTerms.h"
#include "engine/math/Scalar.h"
#include "engine/scene/Log.h"
#include "engine/text/Format.h"

namespace pelmora {
namespace {

// Keeps a factor that was written straight to its field, past the clamping setters, from reaching
// a division or a power as zero or less.
float Factor(float value) {
    return Clamp(value, 0.01f, 100);
}

/// Deep cold freezes the air out, and great heat bakes gas out of the ground.
struct AirFeedback {
    float pressure, co2;

    static AirFeedback At(float celsius) {
        const float frozen = InverseLerp(-160, -180, celsius);
        return {(1 - 0.99f * frozen) * (1 + 9 * InverseLerp(200, 1000, celsius)),
                (1 - 0.9f * frozen) * (1 + 4 * InverseLerp(80, 500, celsius))};
    }
};

/// The sea swells with the heat up to 90 °C, and is gone by 100 °C.
double ThermalSeaLevel(double kelvin, double baseKelvin, double metresPerKelvin) {
    // With a base of 288 K and 5 m per kelvin the sea stands at 375.75 m at 363.15 K, and halfway
    // through the boil, at 368.15 K, at about -2005 m.
    constexpr double boilStart_K = 363.15;
    const double swollen = (std::min(kelvin, boilStart_K) - baseKelvin) * metresPerKelvin;
    const double boiled = (kelvin - boilStart_K) / 10;
    return boiled >= 1 ? GameConfig::drySeaLevel_m : Lerp(swollen, GameConfig::drySeaLevel_m, boiled);
}

// An e-folding time of 0 or less turns the decay off. Otherwise a step as long as that time leaves
// about 37 % of the amount, and a negligible rest stays as it is.
void Decay(float& amount, float years, float eFoldingYears, float negligible) {
    if (eFoldingYears > 0 && std::abs(amount) > negligible) amount *= std::exp(-years / std::max(eFoldingYears, 1e-4f));
}

} // namespace

void GameConfig::Start() {
    permanentlyDry = false;
    ComputeDerived();
    JumpToTargets();
    Broadcast();
}

void GameConfig::Set(float& input, float value, float low, float high) {
    input = Clamp(value, low, high);
    ComputeDerived();
    Broadcast();
}

void GameConfig::ComputeDerived() {
    ComputeBody();
    ComputeTargets();
    ComputeSeaLevel();
}

// The first pass leaves the sea out, because computing it at 0 K would lock it dry. The second
// pass repeats the work with the air's feedback taken at the temperature just found, so the
// targets shift again and need another jump.
void GameConfig::SettleTemperatures() {
    ComputeBody();
    ComputeTargets();
    JumpToTargets();
    ComputeDerived();
    JumpToTargets();
}

void GameConfig::ComputeBody() {
    radius_km = Factor(radiusFactor) * EarthRadiusKmRef;
    const double metres = radius_km * 1000;
    const double kilograms = (mass_kg > 0 ? mass_kg : EarthMassMantissa) * 1e24 * Factor(massFactor);
    density = kilograms / (4 * std::numbers::pi / 3 * metres * metres * metres) / 1000;
    g_mps2 = static_cast<float>(kilograms * G_SI / (metres * metres));
    SurfaceGravity = g_mps2;
    EscapeVelocity = static_cast<float>(std::sqrt(2 * G_SI * kilograms / metres)) / 1000.0;
}

void GameConfig::ComputeTargets() {
    const float mass = Factor(massFactor);
    const float radius = Factor(radiusFactor);
    const float gravity = std::max(g_mps2, 0.5f);
    const float gravityRatio = gravity / gEarth;
    scaleHeight_km = gEarth / gravity * H_Earth_km;

    // The feedback follows the present temperature, not the target. Before one has been set, the
    // base temperature stands in.
    const AirFeedback feedback = AirFeedback::At(ToCelsius(surfaceTemp_K > 0 ? surfaceTemp_K : baseSurfaceTemp_K));
    const float air = gravityRatio * std::pow(mass, pressureAlpha) * Factor(pressureFactor);
    const float atmospheres = Clamp(feedback.pressure * air, 0.001f, 1000);
    atmPressure_hPa = atmospheres * earthPressure_hPa;
    const double ownCO2 = std::pow(static_cast<double>(mass), co2MassAlpha) * earthCO2_ppm * Factor(CO2Factor);
    co2_ppm = Clamp(ownCO2 * feedback.co2 + disasterCO2_ppm, 1, 1e9);

    const float pressureTerm = 3 * std::log(std::max(atmospheres, 0.02f));
    const float scaleTerm = -2 * (Clamp(scaleHeight_km / H_Earth_km, 0.5f, 8) - 1);
    const float shapeTerm =
        climate::CompactHeating(*this, gravityRatio, radius) - climate::ThinAtmosphereCooling(*this, mass, radius);
    const float warming = pressureTerm + scaleTerm + shapeTerm + climate::CoreHeat(*this) + climate::Greenhouse(*this) +
                          climate::Rotation(*this) + disasterExtraHeat_K;

    // The inner clamp keeps a sum below zero from being scaled, and the outer one holds the result
    // in range: 300 K at a scale of 100 ends at 6000 K by default.
    const auto target = [](float kelvin, float scale, float low, float high) {
        return Clamp(Clamp(kelvin, low, high) * Factor(scale), low, high);
    };
    targetSurfaceTemp_K = target(baseSurfaceTemp_K + warming, surfaceTempScale, minSurfaceTemp_K, maxSurfaceTemp_K);
    targetSeaTemp_K = target(baseSeaTemp_K + seaShareOfWarming * warming, seaTempScale, minSeaTemp_K, maxSeaTemp_K);
}

void GameConfig::ComputeSeaLevel() {
    if (!permanentlyDry) {
        seaLevel_m = ThermalSeaLevel(surfaceTemp_K, baseSurfaceTemp_K, seaLevelPerDegK);
        // Added water takes the place of the thermal rise.
        if (waterInventoryFactor > 0)
            seaLevel_m = std::min(seaLevel_m, 0.0) + waterInventoryFactor * waterInventoryPerUnit_m;
        // By default the lock falls at 76 K below the base or about 1.6 K into the boil. It also
        // discards any added water, so a later cooling brings nothing back.
        if (seaLevel_m > dryLockSeaLevel_m) return;
        waterInventoryFactor = 0;
        permanentlyDry = true;
    }
    seaLevel_m = drySeaLevel_m;
}

// A heat of 100 K adds 100 hot and 30 cold, a net 70 K at first. With the default decay times
// about 0.7 K and -21.5 K remain after a year, so the warming turns into a winter.
void GameConfig::AddDisasterHeat(float extraK) {
    disasterHeatHot_K += extraK;
    disasterHeatCold_K -= disasterWinterFraction * extraK;
    SumDisasterHeat();
}

void GameConfig::AddNuclearEvent(float totalYieldMt) {
    // At the default cap of 15000 Mt the energy is 45 K, split into 13.5 K hot and 45 K cold. The
    // CO2 below goes by the uncapped yield and has its own limit.
    const float energy = std::min(totalYieldMt, std::max(1.0f, nuclearMaxYield_Mt)) * nuclearEnergyPerMt_K;
    if (totalYieldMt <= 0 || energy <= 0) return;

    const float addHot = energy * std::max(0.0f, nuclearWarmFraction);
    const float addCold = -energy * std::max(0.0f, nuclearColdFraction);
    disasterHeatHot_K += addHot;
    disasterHeatCold_K += addCold;
    if (const float co2 = nuclearCO2PerMt_ppm * totalYieldMt; co2 > 0)
        disasterCO2_ppm = Clamp(disasterCO2_ppm + co2, 0, nuclearMaxCO2_ppm);
    SumDisasterHeat();
    LOG_INFO("{}", Format("[SIM:Nuclear] totalYield={0:0} Mt, energyK={1:0.00}, ", totalYieldMt, energy) +
                       Format("addHot={0:0.00}, addCold={1:0.00}, ", addHot, addCold) +
                       Format("hotNow={0:0.00}, coldNow={1:0.00}, ", disasterHeatHot_K, disasterHeatCold_K) +
                       Format("disasterExtraHeat_K={0:0.00}", disasterExtraHeat_K));
}

void GameConfig::StepDisasterWithSimTime(double deltaSimDays) {
    if (disasterHeatDecayYears <= 0 && disasterWinterDecayYears <= 0) return;
    const auto years = static_cast<float>(deltaSimDays / daysPerYear);
    Decay(disasterHeatHot_K, years, disasterHeatDecayYears, 0.01f);
    Decay(disasterHeatCold_K, years, disasterWinterDecayYears, 0.01f);
    Decay(disasterCO2_ppm, years, nuclearCO2DecayYears, 0.1f);
    SumDisasterHeat();
}

void GameConfig::SumDisasterHeat() {
    disasterExtraHeat_K = Clamp(disasterHeatHot_K + disasterHeatCold_K, -maxSurfaceTemp_K, maxSurfaceTemp_K);
}

void GameConfig::StepClimateWithSimTime(double deltaSimDays) {
    // Time that runs backward still relaxes toward the targets. Half a year at the default 10
    // years closes 5 % of the gap.
    const auto years = static_cast<float>(std::abs(deltaSimDays / daysPerYear));
    if (freezeAtMinSurfaceTemp) {
        surfaceTemp_K = std::min(surfaceTemp_K, minSurfaceTemp_K);
        seaTemp_K = std::min(seaTemp_K, minSeaTemp_K);
    } else if (climateRelaxYears <= 0) {
        JumpToTargets();
    } else if (years >= 1e-9f) {
        surfaceRelaxation.Step(surfaceTemp_K, targetSurfaceTemp_K, years / climateRelaxYears);
        seaRelaxation.Step(seaTemp_K, targetSeaTemp_K, years / climateRelaxYears);
    }
}

void GameConfig::JumpToTargets() {
    surfaceTemp_K = targetSurfaceTemp_K;
    seaTemp_K = targetSeaTemp_K;
}

void GameConfig::Relaxation::Step(float& value, float target, float fraction) {
    // A float near 288 K moves in steps of about 0.00003 K, so smaller changes gather in `exact`
    // until they show. A mismatch means an outside write, and the relaxation goes on from that
    // value.
    if (static_cast<float>(exact) != value) exact = value; // Someone has written the temperature since the last step.
    exact = Lerp(exact, target, static_cast<double>(fraction));
    value = static_cast<float>(exact);
}

} // namespace pelmora
