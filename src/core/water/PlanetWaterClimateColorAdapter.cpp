/*
 * Blends two colours, shallow and deep, from the surface temperature and writes them to the listed
 * water materials each frame. A cold factor, eased over simulated time if asked, mixes warm with
 * ice, and the lava share is laid over the result.
 */
#include "core/water/PlanetWaterClimateColorAdapter.h"

namespace pelmora {

void PlanetWaterClimateColorAdapter::Awake() {
    if (!simTime) simTime = SimTimeController::Instance;
}

void PlanetWaterClimateColorAdapter::LateUpdate() {
    const std::optional<float> kelvin = SurfaceTemperature(uiBinder, climateConfig);
    // Without a temperature the water keeps its last colours.
    if (!kelvin) return;

    const float cold = 1 - InverseLerp(snowballTemp_K, warmTemp_K, *kelvin);
    if (colorResponseYears > 0 && simTime) {
        const double years = std::abs(simTime->DeltaSimDays() / daysPerYear);
        // Moves part of the remaining gap: with a response of 2 years, a step of 0.1 year closes
        // 5% of it. A paused clock closes none.
        currentColdFactor = Lerp(currentColdFactor, cold, static_cast<float>(years / colorResponseYears));
    } else {
        currentColdFactor = cold;
    }

    // Not eased, unlike the cold: 1650 °C gives 0.5 at once. At 1 it hides the cold factor
    // altogether.
    const float lava = InverseLerp(lavaStartC, lavaFullC, ToCelsius(*kelvin));
    for (const MaterialPtr& water : waterGradients) {
        if (!water) continue;
        water->Set("_ShallowColor", Lerp(Lerp(warmShallow, iceShallow, currentColdFactor), lavaShallow, lava));
        water->Set("_DeepColor", Lerp(Lerp(warmDeep, iceDeep, currentColdFactor), lavaDeep, lava));
    }
}

} // namespace pelmora
