/*
 * Finds a cloud's height and radius from tables over the logarithm of the yield, and by power laws
 * beyond the last entry.
 */
#include "impacts/nuclear/NuclearCloudProfile.h"

#include "engine/math/Scalar.h"

#include <array>

namespace pelmora {
namespace {

constexpr std::array yields{0.001f, 0.01f, 0.1f, 1.0f, 10.0f, 50.0f};
constexpr std::array heights{2.5f, 5.8f, 10.0f, 20.0f, 35.0f, 65.0f};
constexpr std::array radii{0.4f, 1.5f, 4.0f, 10.0f, 24.0f, 47.5f};

} // namespace

NuclearCloudProfile NuclearCloudProfile::Evaluate(float yieldMt) {
    const float yield = Clamp(yieldMt, minYieldMt, maxYieldMt);
    const float fireball = 0.87f * std::pow(yield, 0.4f);
    if (yield > yields.back()) {
        const float excess = yield / yields.back();
        return {heights.back() * std::pow(excess, 0.2f), radii.back() * std::cbrt(excess), fireball, true};
    }

    // The branch above has taken yields past the table, so the search stops in time. A yield of
    // 3.16 lies halfway between 1 and 10 in logarithms, which gives a height of 27.5 and a radius
    // of 17.
    std::size_t k = 0;
    while (yields[k + 1] < yield) ++k;
    const float w = InverseLerp(std::log(yields[k]), std::log(yields[k + 1]), std::log(yield));
    return {Lerp(heights[k], heights[k + 1], w), Lerp(radii[k], radii[k + 1], w), fireball, false};
}

float YieldDecades(float yieldMt) {
    // Yields below 1 count as 1, so the result is never negative.
    return std::log10(Clamp(yieldMt, 1, NuclearCloudProfile::maxYieldMt));
}

} // namespace pelmora
