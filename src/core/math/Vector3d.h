/*
 * A small double-precision vector with the arithmetic that positions and directions need,
 * convertible to and from the engine's single-precision one.
 */
#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

/// For orbits and gravity, which single precision would ruin.
struct Vector3d {
    double x = 0, y = 0, z = 0;

    // Only declared here, because the type is still incomplete inside its own body; the definition
    // follows the struct.
    static const Vector3d zero;

    constexpr Vector3d() = default;
    constexpr Vector3d(double x, double y, double z = 0) : x(x), y(y), z(z) {}
    // Widening must be asked for, while the conversion back is implicit and drops digits silently.
    constexpr explicit Vector3d(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    constexpr operator Vector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

    constexpr Vector3d operator+(Vector3d v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3d operator-(Vector3d v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3d operator/(double s) const { return {x / s, y / s, z / s}; }

    double Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    /// Zero stays zero.
    Vector3d Normalized() const { return *this / (Magnitude() + 1e-12); }
};

inline constexpr Vector3d Vector3d::zero{};

} // namespace pelmora
