/*
 * Pure functions of distance, with no state of their own: one weighs closeness tiers into effects,
 * one maps distance to a nebula radius, and one limits the distance itself.
 */
#include "celestial/supernova/SupernovaModel.h"

#include "engine/math/Scalar.h"

#include <cmath>

namespace pelmora::supernova {

Effects ComputeSupernovaEffects(float distanceLy) {
    const float d = Clamp(distanceLy, 1, 300);
    // Each weight falls from 1 to 0 over its own span: 1 to 8 ly, 8 to 30, and 30 to 100. At 19 ly
    // they are 0, 0.5 and 1, which cools by 3 K.
    const float a = Clamp((8 - d) / 7, 0, 1);
    const float b = Clamp((30 - d) / 22, 0, 1);
    const float c = Clamp((100 - d) / 70, 0, 1);

    Effects effects;
    effects.tempOffsetK = -(80 * a + 5 * b + 0.5f * c);
    struct Tier {
        float weight, co2Scale, mortality, extraMort, baseYears, moreYears, capacityLoss;
    };
    const Tier tiers[]{
        {a, 0.5f, 1, 2, 50, 150, 0.9f}, {b, 0.8f, 0.3f, 0.2f, 20, 60, 0.5f}, {c, 0.95f, 0.02f, 0.05f, 5, 25, 0.1f}};
    for (const Tier& tier : tiers) {
        // Tiers run from nearest to farthest, and the first with weight wins. At 19 ly that is the
        // second: CO2 0.9, 15% killed, 50 years.
        if (tier.weight <= 0) continue;
        const float w = tier.weight;
        effects.co2Scale = Clamp(1 + (tier.co2Scale - 1) * w, 0.3f, 1.1f);
        effects.immediateMortalityFrac = Clamp(static_cast<double>(tier.mortality * w), 0.0, 1.0);
        effects.extraMortPerYear = tier.extraMort * w;
        effects.durationYears = tier.baseYears + tier.moreYears * w;
        effects.capacityLossRatio = Clamp(tier.capacityLoss * w, 0, 1);
        break;
    }
    return effects;
}

float ComputeTargetRadius(float ly, float minLy, float maxLy, float at1Ly, float at300Ly, float logBlend) {
    // Equal bounds would divide by zero.
    const float t = minLy == maxLy ? 0 : Clamp((ly - minLy) / (maxLy - minLy), 0, 1);
    const float linear = at1Ly + (at300Ly - at1Ly) * t;
    // The floor keeps the logarithm finite for a radius of zero. Halfway from 20000 to 200 the
    // logarithmic radius is 2000, the linear one 10100.
    const float logA = std::log(std::max(at1Ly, 1e-4f));
    const float logB = std::log(std::max(at300Ly, 1e-4f));
    const float logarithmic = std::exp(logA + (logB - logA) * t);
    return linear + (logarithmic - linear) * Clamp(logBlend, 0, 1);
}

float ClampDistance(float ly, float minLy, float maxLy, bool whole) {
    const float clamped = Clamp(ly, minLy, maxLy);
    return whole ? std::nearbyint(clamped) : clamped;
}

} // namespace pelmora::supernova
