/*
 * Holds stateless formulas that map temperatures, and values on a logarithmic scale, to the
 * strengths of visual effects. Most clamp their progress to 0..1, so that readings beyond a range
 * keep its end value.
 */
#include "weather/drivers/EnvironmentLook.h"

#include "engine/math/Scalar.h"

namespace pelmora {

float Log01(float x, float min, float max) {
    // An empty range would divide by zero below. With 0.01..100, an `x` of 1 gives (0 + 2) / 4 =
    // 0.5, and clamping keeps 0 away from the logarithm.
    if (min == max) return 0;
    const float low = std::log10(min);
    return Clamp01((std::log10(std::clamp(x, min, max)) - low) / (std::log10(max) - low));
}

float SafeEvaluate(const Curve& curve, float x) {
    return curve.keys.empty() ? 1 : curve.Evaluate(Clamp01(x));
}

float LightningSize(float tc, float least, float most) {
    if (tc < 45 || tc >= 110) return least;
    if (tc <= 100) return Lerp(least, most, SmoothStep((tc - 45) / 55));
    return Lerp(most, least, SmoothStep((tc - 100) / 10));
}

float CloudDetailStrength(float tc) {
    return -1 - 54 * Clamp01((tc - 45) / 55);
}

float HotCloudAlpha(float tc) {
    return tc < 110 ? 1 - Clamp01((tc - 100) / 10) : 0;
}

float BloomIntensity(float tc, float startC, float endC, float least, float most) {
    if (tc <= startC || startC == endC) return least;
    if (tc >= endC) return most;
    return least + (most - least) * (tc - startC) / (endC - startC);
}

AirLook WithHeat(AirLook air, float tc, float minHeight, float maxHeight) {
    // Heat replaces height and brightness outright and leaves the fog: 2050 °C gives 0.46, before
    // clamping, and -0.25.
    if (tc >= 1100) {
        const float u = Clamp01((tc - 1100) / 1900);
        air.height = std::clamp(0.12f + 0.68f * u, minHeight, maxHeight);
        air.brightness = 1 - 2.5f * u;
    }
    if (tc <= -160) {
        const float w = Clamp01((tc + 160) / -20);
        for (float* value : {&air.height, &air.brightness, &air.innerFog, &air.outerFog}) *value -= *value * w;
    }
    return air;
}

} // namespace pelmora
