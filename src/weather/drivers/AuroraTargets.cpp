/*
 * Computes the aurora's brightness and path count from mass, gravity, core heat, magnetic field
 * and solar wind. Mass gives the starting value and the other factors multiply it; the solar wind
 * and the surface temperature act on the brightness alone. Nothing is kept between calls.
 */
#include "weather/drivers/AuroraTargets.h"

#include "engine/math/Scalar.h"

namespace pelmora {
namespace {

/// Through the Earth's value: from the least to the Earth's, then on to the most.
float ByMass(float m, const AuroraTuning& t, float least, float earth, float most) {
    // With the default tuning, a mass of 0.55 lies halfway to the Earth's and gives a brightness
    // of 2.5; 5.5 lies halfway to the most and gives 7.5.
    if (m <= t.earthMass) return Lerp(least, earth, InverseLerp(t.minMass, t.earthMass, m));
    return Lerp(earth, most, InverseLerp(t.earthMass, t.maxMass, m));
}

/// 1 for no core factor.
float CoreFactor(const AuroraEnvironmentInputs& in, const AuroraTuning& t) {
    if (!t.useCoreTempForAurora) return 1;
    // The tuning's reference wins over the planet's own; with neither, the core is measured
    // against itself and the ratio is 1.
    const float reference = t.auroraCoreRefK > 0  ? t.auroraCoreRefK
                            : in.coreTempRefK > 0 ? in.coreTempRefK
                                                  : in.coreTempK;
    if (reference <= 1 || in.coreTempK < 0) return 1;
    const float factor = Clamp01(in.coreTempK / reference);
    return t.auroraFromCoreTemp.keys.empty() ? factor : Clamp01(t.auroraFromCoreTemp.Evaluate(factor));
}

} // namespace

AuroraTargets ComputeAuroraTargets(const AuroraEnvironmentInputs& in, const AuroraTuning& t, float surfaceTemp_K) {
    const float m = std::clamp(in.massFactor, t.minMass, t.maxMass);
    const float gRatio = std::clamp(in.surfaceGravity / 9.80665f, 0.2f, 5.0f);
    const float gravityShare = Clamp01((gRatio - 0.2f) / 4.8f);
    const float core = CoreFactor(in, t);

    // A field of 1 is neutral. At an influence of 0.5, no field gives 0.75, and 2 or more gives
    // 1.25.
    const float magnetic = Lerp(1.0f, 0.5f + Clamp01(in.magneticField * 0.5f), Clamp01(t.magneticFieldInfluence));
    const float wind = Lerp(1.0f, 0.5f + Clamp01(in.solarWind * 0.5f), Clamp01(t.solarWindInfluence));
    // Earth's gravity has a share of 0.8 / 4.8, about 0.17, and so a factor of 0.8: the default
    // inputs and tuning give 5 * 0.8 = 4.
    float brightness = ByMass(m, t, t.minBrightness, t.earthBrightness, t.maxBrightness) * magnetic * wind *
                       (0.7f + 0.6f * gravityShare) * core;
    // Clamped before the fades, so that heat or cold can still bring the brightness to 0 when
    // `minBrightness` is higher.
    brightness = std::clamp(brightness, t.minBrightness, t.maxBrightness);
    if (surfaceTemp_K > 0) {
        const float tc = surfaceTemp_K - 273.15f;
        if (tc >= 1100) brightness = Lerp(brightness, 0.0f, Clamp01((tc - 1100) / 1400));
        if (tc <= -160) brightness = Lerp(brightness, 0.0f, Clamp01((tc + 160) / -20));
    }

    const float pathMagnetic =
        Lerp(1.0f, 0.7f + 0.8f * Clamp01(in.magneticField * 0.5f), Clamp01(t.magneticFieldInfluence));
    const float paths = ByMass(m, t, static_cast<float>(t.minPathCount), static_cast<float>(t.earthPathCount),
                               static_cast<float>(t.maxPathCount)) *
                        pathMagnetic * Lerp(0.8f, 1.3f, gravityShare) * core;
    // Bounding the value before the cast matters, since converting a float outside the range of
    // int is undefined.
    const auto rounded = static_cast<int>(std::clamp(std::nearbyint(paths), -1e6f, 1e6f));
    return {brightness, std::clamp(rounded, t.minPathCount, t.maxPathCount)};
}

} // namespace pelmora
