/*
 * Holds the vector operations that need a direction, an angle or a rotation, built on Normalized,
 * which turns a vector too short to have a direction into zero.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

namespace pelmora {

Vector3 MoveTowards(Vector3 from, Vector3 goal, float maxStep) {
    const float distance = Distance(from, goal);
    return distance == 0 || distance <= maxStep ? goal : from + (goal - from) / distance * maxStep;
}

Vector3 ClampLength(Vector3 v, float maxLength) {
    return v.SqrLength() > maxLength * maxLength ? v.Normalized() * maxLength : v;
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
    const Vector3 unit = normal.Normalized();
    return v - unit * Dot(v, unit);
}

Vector3 Perpendicular(Vector3 v) {
    const Vector3 side = Cross(v.Normalized(), Vector3::up);
    // The cross product with up fades as `v` nears the Y axis, so there +X, flattened against `v`,
    // takes over; a zero `v` gives +X.
    return side.SqrLength() > 1e-6f ? side.Normalized() : ProjectOnPlane(Vector3::right, v).Normalized();
}

float Angle(Vector3 a, Vector3 b) {
    // Adding 0.0f turns a dot product of -0 into +0; Atan2 would otherwise make 180 degrees of a
    // zero vector.
    return Atan2(Cross(a, b).Length(), Dot(a, b) + 0.0f) * radToDeg;
}

Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    const Vector3 from = a.Normalized();
    const Vector3 to = b.Normalized();
    if (from == Vector3::zero || to == Vector3::zero) return Lerp(a, b, t);
    Vector3 axis = Cross(from, to).Normalized();
    if (axis == Vector3::zero) axis = Perpendicular(from);
    return Quaternion::AngleAxis(Angle(from, to) * Clamp01(t), axis) * from * Lerp(a.Length(), b.Length(), t);
}

} // namespace pelmora
