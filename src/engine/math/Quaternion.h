#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

/// A rotation; the default is none. Angles are in degrees, and a positive one turns clockwise seen from the axis' tip.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Applies roll (about Z), then pitch (about X), then yaw (about Y).
    static Quaternion Euler(float pitch, float yaw, float roll);
    /// Turns +Z to `forward`, with +Y as near `up` as it can be. A zero `forward` gives no rotation.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
    static Quaternion FromTo(Vector3 from, Vector3 to);

    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;
    /// The rotation that applies `first` and then this one.
    Quaternion operator*(Quaternion first) const;
    Vector3 operator*(Vector3 v) const {
        const Vector3 axis{x, y, z};
        const Vector3 twice = Cross(axis, v) * 2;
        return v + twice * w + Cross(axis, twice);
    }
    bool operator==(const Quaternion&) const = default;
};

/// The short way round, with `t` clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);

} // namespace pelmora
