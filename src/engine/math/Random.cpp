/*
 * Shapes the generator's 32-bit draws into numbers, points and rotations.
 */
#include "engine/math/Random.h"

namespace pelmora {

float Random::Value() {
    return static_cast<float>(Bits() >> 8) / 0xFFFFFF;
}

double Random::NextDouble() {
    return Bits() / 4294967296.0;
}

int Random::RangeInt(int low, int end) {
    return end <= low ? low : FloorToInt(low + NextDouble() * (static_cast<double>(end) - low));
}

Vector3 Random::OnUnitSphere() {
    const float height = Range(-1, 1);
    const float angle = Range(0, 2 * pi);
    const float ring = std::sqrt(1 - height * height);
    return {ring * std::cos(angle), height, ring * std::sin(angle)};
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 lands at 0.5 and the points
    // spread evenly.
    return direction * std::cbrt(Value());
}

Quaternion Random::Rotation() {
    // Drawn in its own statement, since C++ leaves the order of evaluating arguments open.
    const Vector3 forward = OnUnitSphere();
    return Quaternion::LookRotation(forward, OnUnitSphere());
}

} // namespace pelmora
