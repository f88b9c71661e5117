#pragma once

#include "engine/math/Random.h"

#include <optional>
#include <span>

// The arithmetic of a nuclear war, on plain values.
namespace pelmora {

/// 2 states for up to 10 missiles, 4 for up to 50 and 6 beyond; never more than there are.
int ParticipantCount(int requestedMissiles, int nuclearStates);
/// The index of a weight, drawn in proportion to it. Weights of 0 or less are never drawn; nothing when none is above
/// 0.
std::optional<std::size_t> DrawByWeight(std::span<const int> weights, Random& random);

/// `defenseFactor` times `baseChance`, held to 0..1 and to `maxChance` when that is above 0. None without defence.
float InterceptChance(float defenseFactor, float baseChance, float maxChance);
/// Of one direct hit, worked in single precision and held to 0..population.
std::int64_t DirectDeaths(std::int64_t population, float baseKillRate, float intensity, float vulnerability);
/// A neighbour's share of a hit's deaths falls with the square of its nearness, to nothing at `radiusKm`.
std::int64_t NeighborDeaths(float distanceKm, float radiusKm, float maxFraction, std::int64_t directDeaths);

/// The unit direction `angle` radians away from `centre`, toward `bearing` radians round it.
Vector3 DirectionAround(Vector3 centre, float angle, float bearing);
/// A random point of a country as a unit direction: the reference point, or uniform in angle within the strike radius,
/// so that the points crowd toward it.
Vector3 RandomDirectionOnCountry(float latitude, float longitude, float strikeRadiusKm, Random& random);

/// How a missile rises over its flight.
struct MissileArc {
    float earthRadius = 1;
    float heightRatio = 0.05f; ///< Of the Earth's radius, all the way.
    float arcHeightRatio = 0.03f; ///< Of the Earth's radius, more at mid-flight.

    /// From the Earth's centre, at `t` in 0..1 of the flight between points at these distances.
    float Radius(float startRadius, float endRadius, float t) const;
};

} // namespace pelmora
