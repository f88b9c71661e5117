/*
 * Supplies small value types of floats with component-wise arithmetic, and the products, distances
 * and blends built on it. The compound operators assign through the plain ones, so each formula
 * stands once. Normalized guards against dividing by a tiny length, and callers test its result
 * against Vector3::zero to find vectors without a direction.
 */
#pragma once

#include "engine/math/Scalar.h"

// Space is left-handed: +X right, +Y up, +Z forward. Screen y points up.
namespace pelmora {

/// A vector no longer than this has no direction, and normalises to zero.
constexpr float directionEpsilon = 1e-5f;

struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 v) const { return {x * v.x, y * v.y}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
    constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
    constexpr bool operator==(const Vector2&) const = default;

    // Spares the square root where only a comparison is needed; the limit must then be squared
    // too.
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vector2 Normalized() const { return Length() > directionEpsilon ? *this / Length() : Vector2{}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;

    // Defined below the struct, because a constexpr member of its own type needs that type to be
    // complete.
    static const Vector3 zero, one, right, up, forward;

    constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator*(Vector3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
    constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares exactly, which suits tests against the zero that Normalized returns; -0 equals 0,
    // and NaN equals nothing.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). A NaN length fails the comparison and gives
    // zero too.
    Vector3 Normalized() const {
        const float length = Length();
        return length > directionEpsilon ? *this / length : Vector3{};
    }
    // Ignores signs, so a mirroring scale of (1, -3, 2) gives 3.
    float MaxAbs() const { return std::max({std::abs(x), std::abs(y), std::abs(z)}); }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
};

inline constexpr Vector3 Vector3::zero{0, 0, 0};
inline constexpr Vector3 Vector3::one{1, 1, 1};
inline constexpr Vector3 Vector3::right{1, 0, 0};
inline constexpr Vector3 Vector3::up{0, 1, 0};
inline constexpr Vector3 Vector3::forward{0, 0, 1};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    // With `w` 1 a Matrix4 product adds the translation column; with 0 it leaves it out.
    static constexpr Vector4 From(Vector3 v, float w) { return {v.x, v.y, v.z, w}; }
    constexpr Vector3 Xyz() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr bool operator==(const Vector4&) const = default;
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Right and up give forward, in that order; swapped, they give its opposite. Parallel vectors give
// zero, or nearly so after rounding.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
// A `t` of 1.5 gives the same as 1, so the blend does not run past either end.
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

// From 0 to 10 along one axis, a step of 3 gives 3. A goal within reach is returned exactly, so
// repeated calls arrive.
Vector3 MoveTowards(Vector3 from, Vector3 goal, float maxStep);
Vector3 ClampLength(Vector3 v, float maxLength);
// `normal` may have any length; one without direction leaves `v` as it is.
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// Some unit vector at right angles to `v`.
Vector3 Perpendicular(Vector3 v);
/// In degrees, 0..180; 0 when either has no direction.
float Angle(Vector3 a, Vector3 b);
/// Turns the direction and blends the length; opposite vectors turn about some perpendicular.
Vector3 Slerp(Vector3 a, Vector3 b, float t);

} // namespace pelmora
