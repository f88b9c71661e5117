#pragma once

#include "engine/math/Quaternion.h"

#include <array>

namespace pelmora {

/// Column-major, as OpenGL takes it; the default is the identity.
struct Matrix4 {
    std::array<Vector4, 4> columns{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    /// Scales, then rotates, then moves.
    static Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale);

    /// A matrix that flattens space has no inverse and gives the zero matrix.
    Matrix4 Inverse() const;
    Matrix4 operator*(const Matrix4& first) const;
    Vector4 operator*(Vector4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    Vector3 MultiplyVector(Vector3 v) const {
        return columns[0].Xyz() * v.x + columns[1].Xyz() * v.y + columns[2].Xyz() * v.z;
    }
    Vector3 MultiplyPoint(Vector3 p) const { return MultiplyVector(p) + Translation(); }
    Vector3 Translation() const { return columns[3].Xyz(); }
    bool operator==(const Matrix4&) const = default;
};

} // namespace pelmora
