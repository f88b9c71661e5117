#pragma once

#include "engine/math/Trigonometry.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace pelmora {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float degToRad = pi / 180;
constexpr float radToDeg = 57.29578f;
constexpr float infinity = std::numeric_limits<float>::infinity();

/// Makes an argument follow the type of the first one, so that `Clamp(x, 0, 1)` needs no suffixes.
template <class T>
using Like = std::type_identity_t<T>;

/// Unlike std::clamp it is defined for `low > high`: a value under `low` gives `low`, any other `high`.
template <class T>
constexpr T Clamp(T value, Like<T> low, Like<T> high) {
    return value < low ? low : value > high ? high : value;
}

template <std::floating_point T>
constexpr T Clamp01(T value) {
    return Clamp(value, 0, 1);
}

template <std::floating_point T>
constexpr T LerpUnclamped(Like<T> a, Like<T> b, T t) {
    return a + (b - a) * t;
}

/// Clamps `t` to 0..1.
template <std::floating_point T>
constexpr T Lerp(Like<T> a, Like<T> b, T t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies from `a` to `b`, in 0..1; 0 when they are equal.
template <std::floating_point T>
constexpr T InverseLerp(Like<T> a, Like<T> b, T value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// 3t² - 2t³ of `t` clamped to 0..1.
template <std::floating_point T>
constexpr T SmoothStep(T t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

template <std::floating_point T>
T MoveTowards(T value, Like<T> goal, Like<T> maxStep) {
    return std::abs(goal - value) <= maxStep ? goal : value + (goal > value ? maxStep : -maxStep);
}

/// Wraps into 0..length, also from below zero.
template <std::floating_point T>
T Repeat(T value, Like<T> length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

template <std::floating_point T>
T SafeAsin(T sine) {
    if constexpr (std::same_as<T, float>)
        return Asin(Clamp(sine, -1, 1));
    else
        return std::asin(Clamp(sine, -1, 1));
}

template <std::floating_point T>
T SafeAcos(T cosine) {
    if constexpr (std::same_as<T, float>)
        return Acos(Clamp(cosine, -1, 1));
    else
        return std::acos(Clamp(cosine, -1, 1));
}

inline bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(b - a) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

/// Truncates towards zero. Values beyond the integer's range give its ends, and NaN gives 0.
template <std::signed_integral Integer = int>
Integer ToInt(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Halves go to the even neighbour.
template <std::signed_integral Integer = int>
Integer RoundToInt(double value) {
    return ToInt<Integer>(std::nearbyint(value));
}

inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

} // namespace pelmora
