#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace pelmora::bake {

using glm::mix;
using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float pi = std::numbers::pi_v<float>;

inline float Saturate(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Eases from 0 at `from` to 1 at `to`, whichever of the two is greater.
inline float Ramp(float from, float to, float value) {
    const float t = Saturate((value - from) / (to - from));
    return t * t * (3 - 2 * t);
}

inline float Bell(float x) {
    return std::exp(-x * x);
}

inline float Luma(vec3 colour) {
    return dot(colour, vec3(0.299f, 0.587f, 0.114f));
}

template <class T>
struct Knot {
    float at;
    T value;
};

/// Straight lines between rising knots, level beyond both ends.
template <class T, std::size_t Count>
T Interpolate(const Knot<T> (&knots)[Count], float at) {
    std::size_t upper = 1;
    while (upper + 1 < Count && knots[upper].at < at) ++upper;
    const auto &a = knots[upper - 1], &b = knots[upper];
    return mix(a.value, b.value, Saturate((at - a.at) / (b.at - a.at)));
}

/// Degrees north and east on a map whose left edge is 180 W and whose bottom is the south pole.
inline float Latitude(vec2 uv) {
    return uv.y * 180 - 90;
}
inline float Longitude(vec2 uv) {
    return uv.x * 360 - 180;
}
inline vec2 MapPoint(float latitude, float longitude) {
    return {longitude / 360 + 0.5f, latitude / 180 + 0.5f};
}

/// +Y is north, longitude 0 is +X and 90 E is +Z.
inline vec3 Direction(float latitude, float longitude) {
    const float north = glm::radians(latitude), east = glm::radians(longitude);
    return {std::cos(north) * std::cos(east), std::sin(north), std::cos(north) * std::sin(east)};
}
inline vec3 Direction(vec2 uv) {
    return Direction(Latitude(uv), Longitude(uv));
}

inline vec2 MapPoint(vec3 direction) {
    return MapPoint(glm::degrees(std::asin(std::clamp(direction.y, -1.f, 1.f))),
                    glm::degrees(std::atan2(direction.z, direction.x)));
}

/// Seeded draws that are the same with every standard library, which the standard distributions are not.
class Dice {
public:
    explicit Dice(unsigned seed) : engine(seed) {}

    float Between(float low, float high) { return mix(low, high, static_cast<float>(engine() >> 8) / 0x1p24f); }

private:
    std::mt19937 engine;
};

} // namespace pelmora::bake
