/*
 * Scores single conditions of a planet from 0 to 1, where 1 is the most habitable. CO2 and
 * `Nearness` fall off in straight lines, mass and rotation along a bell over the logarithm of
 * their ratio, so that half and double score alike.
 */
#include "core/population/Habitability.h"

#include "core/population/PopulationSimulatorConfigDriven.h"
#include "engine/math/Scalar.h"

namespace pelmora::habitability {
namespace {

float Bell(float deviation, float peak) {
    const float value = peak * std::exp(-deviation * deviation);
    // Cuts off the endless tail, so that hopeless values score exactly 0.
    return value < 0.001f ? 0 : value;
}

} // namespace

float Nearness(double value, double earthValue, double tolerance) {
    return Clamp01(1 - static_cast<float>(std::abs(value - earthValue) / tolerance));
}

float OfCO2(double ppm) {
    const auto co2 = static_cast<float>(ppm);
    // The two lines meet at 0.85 for 450 ppm: 365 gives 0.925, 625 gives 0.425, and from 800 on
    // the score is 0. Anything below 280 is clamped to 1.
    return Clamp01(co2 <= 450 ? 1 - 0.15f * (co2 - 280) / 170 : 0.85f - 0.85f * (co2 - 450) / 350);
}

float OfMass(float massFactor) {
    // The guard keeps zero and negative masses out of the logarithm; a factor of 10 gives exp(-4),
    // about 0.018.
    return massFactor > 0 ? Bell(2 * std::log10(massFactor), 1) : 0;
}

float OfRotation(float equatorKmPerSecond) {
    if (equatorKmPerSecond <= 0) return 0;
    constexpr auto earth = static_cast<float>(PopulationSimulatorConfigDriven::EARTH_ROT_SPEED_KMPS);
    const float ratio = equatorKmPerSecond / earth;
    const float bounded = Clamp(ratio, 0.1f, 10);
    // Twice the Earth's speed scores about 0.57, and so does half of it.
    return Bell(std::log10(bounded) / 0.4f, bounded == ratio ? 1 : 0.2f);
}

} // namespace pelmora::habitability
