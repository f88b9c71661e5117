/*
 * Works out how wide a meteor's crater is, and the height profile across it that ImpactDeformer
 * scales and adds to the planet's mesh.
 */
#include "impacts/terrain/ImpactCraterShape.h"

#include "engine/math/Scalar.h"

namespace pelmora {
namespace {

/// A ring-shaped hill at `crest` crater radii.
float Ridge(float u, float crest) {
    const float x = (u - crest) / 0.12f;
    return std::exp(-x * x);
}

} // namespace

double ImpactCraterShape::RadiusKm(double diameterKm, double gravity) {
    constexpr double marsGravity = 3.73;
    const double d = Clamp(diameterKm, 0.1, MaximumMeteorKm);
    // Both branches give 75 km at d = 5, so the radius does not jump there. A 10 km meteor gives
    // 75 * 2^0.78, about 129 km, on Mars and about 104 km at 9.81 m/s².
    const double onMars = d <= 5 ? 15 * d : 75 * std::pow(d / 5, 0.78);
    return onMars * std::pow(marsGravity / gravity, 0.22);
}

float ImpactCraterShape::Offset(float u, float angularRadius, float radiusKm) {
    if (u >= 1) return 0;
    // The second factor fades the rim out between u = 0.9 and 1, so the crater meets the untouched
    // ground without a step.
    const float rim = 0.025f * Ridge(u, 0.85f) * (1 - SmoothStep((u - 0.9f) / (1 - 0.9f)));
    const float bowl = -0.15f * (1 - u * u) * (1 - u * u);
    const float peak = 0.045f * SmoothStep((radiusKm - 75) / 325) * Ridge(u, 0.34f);
    // Large craters slump, and so are shallow for their width.
    const float depthFactor = radiusKm <= 75 ? 1 : (11.25f + 0.003f * (radiusKm - 75)) / (0.15f * radiusKm);
    return (rim + bowl + peak) * angularRadius * depthFactor;
}

} // namespace pelmora
