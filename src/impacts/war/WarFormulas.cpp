/*
 * Works out the numbers of a war: how many states join, who is drawn, how likely an interception
 * is, how many die, and where impacts and flights lie on the globe. The functions keep no state,
 * and those that draw use the caller's generator. RandomDirectionOnCountry chooses a distance and
 * a bearing and leaves the geometry to DirectionAround.
 */
#include "impacts/war/WarFormulas.h"

#include "engine/math/Geometry.h"
#include "engine/math/Scalar.h"

#include <numeric>

namespace pelmora {
namespace {

constexpr float earthRadiusKm = 6371;

} // namespace

int ParticipantCount(int requestedMissiles, int nuclearStates) {
    const int wanted = requestedMissiles <= 10 ? 2 : requestedMissiles <= 50 ? 4 : 6;
    return std::min(wanted, nuclearStates);
}

std::optional<std::size_t> DrawByWeight(std::span<const int> weights, Random& random) {
    // Summed in 64 bits, so that large weights do not overflow; negative ones count as 0.
    const std::int64_t total = std::accumulate(weights.begin(), weights.end(), std::int64_t{0},
                                               [](std::int64_t sum, int weight) { return sum + std::max(weight, 0); });
    if (total <= 0) return std::nullopt;
    // Weights 3, 0 and 5 give a draw from 0 to 7. A draw of 4 passes the first, leaving 1, skips
    // the second and falls in the third, so index 2 is returned.
    std::int64_t rest = random.RangeInt(0, ToInt(static_cast<double>(total)));
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        if (rest < weights[i]) return i;
        rest -= weights[i];
    }
    return std::nullopt; // Never reached: the draw is below the total.
}

float InterceptChance(float defenseFactor, float baseChance, float maxChance) {
    if (defenseFactor <= 0 || baseChance <= 0) return 0;
    // With a base of 0.15 and a cap of 0.9, a factor of 2 gives 0.3, while 8 gives 1.2, held to 1
    // and then to 0.9.
    const float chance = Clamp01(defenseFactor * baseChance);
    return maxChance > 0 ? std::min(chance, maxChance) : chance;
}

std::int64_t DirectDeaths(std::int64_t population, float baseKillRate, float intensity, float vulnerability) {
    const float deaths = baseKillRate * static_cast<float>(population) * intensity * vulnerability;
    // The upper bound is itself kept at 0 or more, so a negative population yields no deaths.
    return Clamp(ToInt<std::int64_t>(deaths), 0, std::max<std::int64_t>(population, 0));
}

std::int64_t NeighborDeaths(float distanceKm, float radiusKm, float maxFraction, std::int64_t directDeaths) {
    if (radiusKm <= 0 || distanceKm >= radiusKm || directDeaths <= 0) return 0;
    const float nearness = 1 - std::max(distanceKm, 0.0f) / radiusKm;
    // At 750 km of 1500 the nearness is 0.5; squared and times 0.3 it is 0.075, so 1,000,000
    // direct deaths add about 75,000.
    const float deaths = nearness * (nearness * maxFraction) * static_cast<float>(directDeaths);
    return std::max<std::int64_t>(ToInt<std::int64_t>(deaths), 0);
}

Vector3 DirectionAround(Vector3 centre, float angle, float bearing) {
    // Near the y axis the cross product with up shrinks toward 0 and gives no direction, so
    // another axis takes over there.
    const Vector3 reference = std::abs(centre.y) < 0.99f ? Vector3::up : Vector3::right;
    const Vector3 east = Cross(reference, centre).Normalized();
    const Vector3 north = Cross(centre, east).Normalized();
    const Vector3 across = east * std::cos(bearing) + north * std::sin(bearing);
    // `centre` must be of unit length, or the angle comes out wrong.
    return (centre * std::cos(angle) + across * std::sin(angle)).Normalized();
}

Vector3 RandomDirectionOnCountry(float latitude, float longitude, float strikeRadiusKm, Random& random) {
    const Vector3 centre = ToDirection({latitude, longitude});
    if (strikeRadiusKm <= 0) return centre;
    // A radius of 500 km gives about 0.078 radians, or 4.5 degrees. The cap is half way round the
    // globe.
    const float reach = Clamp(strikeRadiusKm / earthRadiusKm, 0.0f, pi);
    // Drawn in a statement of its own, so that it comes before the bearing; as two arguments of
    // one call, their order would be left open.
    const float angle = random.Range(0, reach);
    return DirectionAround(centre, angle, random.Range(0, 2 * pi));
}

float MissileArc::Radius(float startRadius, float endRadius, float t) const {
    // With both ends at 1 and the default ratios, the missile starts at 1.05, peaks at 1.08 and
    // ends at 1.05.
    return startRadius + (endRadius - startRadius) * t + earthRadius * heightRatio +
           std::sin(pi * t) * earthRadius * arcHeightRatio;
}

} // namespace pelmora
