#include "engine/math/Trigonometry.h"

#include <cmath>
#include <numbers>

namespace pelmora {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// Arcsine on 0..0.5, where the series converges fast.
float SmallAsin(float x) {
    if (x < 1e-4f) return x;
    const float z = x * x;
    return ((((4.2163199048e-2f * z + 2.4181311049e-2f) * z + 4.5470025998e-2f) * z + 7.4953002686e-2f) * z +
            1.6666752422e-1f) *
               z * x +
           x;
}

} // namespace

float Atan(float x) {
    const float a = std::abs(x);
    float base = 0;
    float t = a;
    // Brought within tan(pi/8) of zero through atan(a) = pi/2 - atan(1/a) and atan(a) = pi/4 + atan((a-1)/(a+1)).
    if (a > 2.414213562373095f) {
        base = pi / 2;
        t = -1 / a;
    } else if (a > 0.4142135623730950f) {
        base = pi / 4;
        t = (a - 1) / (a + 1);
    }
    const float z = t * t;
    const float result =
        base +
        ((((8.05374449538e-2f * z - 1.38776856032e-1f) * z + 1.99777106478e-1f) * z - 3.33329491539e-1f) * z * t + t);
    return std::copysign(result, x);
}

float Atan2(float y, float x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x == 0 || y == 0 || std::isinf(x)) {
        if (y == 0 || (std::isinf(x) && !std::isinf(y))) return std::copysign(std::signbit(x) ? pi : 0, y);
        if (x == 0) return std::copysign(pi / 2, y);
        return std::copysign(std::signbit(x) ? 3 * pi / 4 : pi / 4, y); // Both infinite.
    }
    const float angle = Atan(y / x);
    if (x > 0) return angle;
    return angle + std::copysign(pi, y);
}

float Asin(float sine) {
    const float a = std::abs(sine);
    if (!(a <= 1)) return NAN;
    if (a <= 0.5f) return std::copysign(SmallAsin(a), sine);
    // asin(a) = pi/2 - 2 asin(sqrt((1 - a) / 2)).
    const float half = SmallAsin(std::sqrt(0.5f * (1 - a)));
    return std::copysign(pi / 2 - (half + half), sine);
}

float Acos(float cosine) {
    if (!(std::abs(cosine) <= 1)) return NAN;
    if (cosine < -0.5f) return pi - 2 * Asin(std::sqrt(0.5f * (1 + cosine)));
    if (cosine > 0.5f) return 2 * Asin(std::sqrt(0.5f * (1 - cosine)));
    return pi / 2 - Asin(cosine);
}

} // namespace pelmora
