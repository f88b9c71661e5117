/*
 * Builds and combines rotations, converting to glm for the arithmetic and back. Euler and FromTo
 * go through AngleAxis, while LookRotation goes through a matrix of three axes. A zero axis or
 * forward gives the identity instead of NaN.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace pelmora {
namespace {

glm::quat ToGlm(Quaternion q) {
    // glm's constructor takes w first, whereas Quaternion keeps it last.
    return {q.w, q.x, q.y, q.z};
}
glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    return unit == Vector3::zero ? Quaternion{} : FromGlm(glm::angleAxis(degrees * degToRad, ToGlm(unit)));
}

Quaternion Quaternion::Euler(float pitch, float yaw, float roll) {
    return AngleAxis(yaw, Vector3::up) * AngleAxis(pitch, Vector3::right) * AngleAxis(roll, Vector3::forward);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 zAxis = forward.Normalized();
    if (zAxis == Vector3::zero) return {};
    const Vector3 xAxis = Cross(up.Normalized(), zAxis).Normalized();
    // With `up` along `forward`, or zero, there is no sideways axis, so the direct turn from +Z
    // serves.
    if (xAxis == Vector3::zero) return FromTo(Vector3::forward, zAxis);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(xAxis), ToGlm(Cross(zAxis, xAxis)), ToGlm(zAxis)))).Normalized();
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    const Vector3 axis = Cross(from, to).Normalized();
    // Opposite vectors are 180 degrees apart but their cross product is zero, so any perpendicular
    // serves as the axis.
    return AngleAxis(Angle(from, to), axis == Vector3::zero ? Perpendicular(from) : axis);
}

Quaternion Quaternion::Normalized() const {
    return FromGlm(glm::normalize(ToGlm(*this)));
}

Quaternion Quaternion::operator*(Quaternion first) const {
    return FromGlm(ToGlm(*this) * ToGlm(first));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Clamp01(t))).Normalized();
}

} // namespace pelmora
