/*
 * Computes separate temperature terms from a planet's settings and a few ratios passed in. Each
 * function only reads its input and shares no state, so they can be called in any order. Most
 * terms ramp between two limits through Gate or InverseLerp and scale a maximum from the settings.
 */
#include "core/environment/ClimateTerms.h"

#include "core/environment/GameConfig.h"
#include "engine/math/Scalar.h"

namespace pelmora::climate {
namespace {

// `shut` may lie above `open`, in which case the gate opens as the value falls. Halfway with a
// sharpness of 2 it stands at 0.25.
float Gate(float shut, float open, float value, float sharpness) {
    return Clamp01(std::pow(InverseLerp(shut, open, value), sharpness));
}

float DayHours(const GameConfig& planet) {
    // `rotationPeriod_km` serves as the equator's speed in km per second: the circumference
    // divided by it is read as seconds.
    const double seconds = 2 * std::numbers::pi * planet.radius_km / std::max(1e-6f, planet.rotationPeriod_km);
    const bool turns = planet.rotationPeriod_km > 0 && std::isfinite(seconds);
    // A planet that does not turn gets a day well past `slowRotFullHours`, and so the full
    // slow-rotation heating.
    return turns ? static_cast<float>(seconds / 3600) : 2 * planet.slowRotFullHours;
}

} // namespace

float Greenhouse(const GameConfig& planet) {
    const auto concentration = static_cast<float>(planet.co2_ppm / static_cast<float>(GameConfig::earthCO2_ppm));
    const auto pressure = static_cast<float>(planet.atmPressure_hPa / GameConfig::earthPressure_hPa);
    // Equals 1 at Earth's values, where the logarithm and the term are 0. The floor keeps the
    // logarithm finite without air.
    const float column = std::max(concentration * pressure, 0.01f);
    float sensitivity = planet.co2ClimateSensitivity_K_perLog;
    // Starts at a factor of 1, so there is no jump at 10; a column of 320 doubles the sensitivity.
    if (column > 10) sensitivity *= Clamp(std::pow(column / 10, 0.2f), 1, 50);
    return std::log(column) * sensitivity;
}

float ThinAtmosphereCooling(const GameConfig& planet, float massFactor, float radiusFactor) {
    const float sharpness = planet.coolingSharpness;
    const float thin = Gate(planet.coolingPressureGate_Pf, 0, planet.pressureFactor, sharpness);
    const float large = Gate(planet.coolingRadiusGate, 10 * planet.coolingRadiusGate, radiusFactor, sharpness);
    const float light = Gate(planet.coolingMassGate, 0.01f, massFactor, sharpness);
    // A product, so one shut gate cancels the cooling.
    return planet.maxThinAtmoCooling_K * thin * large * light;
}

float CompactHeating(const GameConfig& planet, float gravityRatio, float radiusFactor) {
    const float compact = Gate(planet.compact_gGate, planet.compact_gGateMax, gravityRatio, planet.compactSharpness);
    const float tiny = radiusFactor < 1 ? std::max(0.0f, std::pow(1 / radiusFactor, planet.tinyRadiusBoostPow) - 1) : 0;
    // The size bonus only scales the gravity gate, so a small planet with that gate shut gets no
    // heating.
    return planet.maxCompactHeating_K * Clamp01(compact * (1 + 0.1f * tiny));
}

float CoreHeat(const GameConfig& planet) {
    // Also keeps the division below from a reference of 0.
    if (!planet.enableCoreHeatCoupling || planet.coreTempRef_K <= 1) return 0;
    const float ratio = Clamp(planet.coreTemp_K / planet.coreTempRef_K, 0.1f, 10);
    const float bound = planet.maxCoreHeatBoost_K;
    return Clamp((std::pow(ratio, planet.coreHeatExp) - 1) * bound, -bound, bound);
}

float Rotation(const GameConfig& planet) {
    if (!planet.enableRotationClimate) return 0;
    const float hours = DayHours(planet);
    if (hours >= planet.rotRefHours)
        return planet.maxSlowRotHeating_K * InverseLerp(planet.rotRefHours, planet.slowRotFullHours, hours);
    const float cooling = planet.maxFastRotCooling_K;
    // Runs from the full cooling, as a negative number, up to 0 at `rotRefHours`, where the
    // heating branch also starts at 0.
    return cooling * InverseLerp(planet.fastRotFullHours, planet.rotRefHours, hours) - cooling;
}

} // namespace pelmora::climate
