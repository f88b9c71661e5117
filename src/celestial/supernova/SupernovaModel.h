#pragma once

#include <string_view>

// What a supernova does to the Earth, by its distance in light years.
namespace pelmora::supernova {

struct Effects {
    float tempOffsetK = 0; ///< Never positive.
    float co2Scale = 1; ///< Of the CO2 factor.
    double immediateMortalityFrac = 0; ///< Of the population, killed at once.
    float extraMortPerYear = 0;
    float durationYears = 0; ///< Of the lingering disaster.
    float capacityLossRatio = 0;
};

/// The cold sums all three closeness tiers; the rest is the nearest tier's alone, so the tiers do not join at 8 and
/// 30 ly.
Effects ComputeSupernovaEffects(float distanceLy);

/// The nebula's radius: `at1Ly` at `minLy` to `at300Ly` at `maxLy`, evenly on a logarithmic scale when `logBlend`
/// is 1, on a linear one when it is 0.
float ComputeTargetRadius(float ly, float minLy, float maxLy, float at1Ly, float at300Ly, float logBlend);

/// A distance clamped to the range and, when `whole`, rounded with halves to even.
float ClampDistance(float ly, float minLy, float maxLy, bool whole);

/// The verdict by distance, each bound inclusive: up to 3 ly, 10 ly, 50 ly, and beyond.
template <class Keys>
const auto& VerdictKey(float ly, const Keys& keys) {
    if (ly <= 3) return keys.keyExtinction;
    if (ly <= 10) return keys.keyCollapse;
    if (ly <= 50) return keys.keySevere;
    return keys.keyMinor;
}

} // namespace pelmora::supernova
