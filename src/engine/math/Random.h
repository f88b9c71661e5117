#pragma once

#include "engine/math/Quaternion.h"

#include <random>

namespace pelmora {

/// Random draws that are the same on every platform for the same seed. The game's own is `Device::Get().random`.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    std::uint32_t Bits() { return static_cast<std::uint32_t>(engine()); }
    /// In 0..1, both ends included.
    float Value();
    /// In 0..1, 1 excluded.
    double NextDouble();
    /// Both ends included.
    float Range(float low, float high) { return low + (high - low) * Value(); }
    /// `end` excluded; `low` when the range is empty.
    int RangeInt(int low, int end);
    Vector3 OnUnitSphere();
    Vector3 InsideUnitSphere();
    Quaternion Rotation();

private:
    std::mt19937 engine;
};

} // namespace pelmora
