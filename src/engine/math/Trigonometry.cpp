#include "engine/math/Trigonometry.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace pelmora {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

/// c0 z^n + c1 z^(n-1) + ... + cn, by Horner's rule.
float Polynomial(float z, std::initializer_list<float> coefficients) {
    float sum = 0;
    for (const float c : coefficients) sum = sum * z + c;
    return sum;
}

/// Arcsine on 0..0.5, where the series converges fast.
float SmallAsin(float x) {
    if (x < 1e-4f) return x;
    const float z = x * x;
    const float series =
        Polynomial(z, {4.2163199048e-2f, 2.4181311049e-2f, 4.5470025998e-2f, 7.4953002686e-2f, 1.6666752422e-1f});
    return series * z * x + x;
}

} // namespace

float Tan(float x) {
    const float a = std::abs(x);
    if (!(a < 8192)) return NAN;
    // Brought within pi/4 of zero by an even multiple of pi/4, taken off in three parts so that no bit is lost.
    int octant = static_cast<int>(a * (4 / pi));
    octant += octant & 1;
    const auto steps = static_cast<float>(octant);
    const float t = ((a - steps * 0.78515625f) - steps * 2.4187564849853515625e-4f) - steps * 3.77489497744594108e-8f;
    const float z = t * t;
    const float series = Polynomial(z, {9.38540185543e-3f, 3.11992232697e-3f, 2.44301354525e-2f, 5.34112807005e-2f,
                                        1.33387994085e-1f, 3.33331568548e-1f});
    float result = a < 1e-4f ? t : series * z * t + t;
    if (octant & 2) result = -1 / result; // tan(r + pi/2) = -1 / tan(r).
    return std::signbit(x) ? -result : result;
}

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
    const float series = Polynomial(z, {8.05374449538e-2f, -1.38776856032e-1f, 1.99777106478e-1f, -3.33329491539e-1f});
    const float result = base + (series * z * t + t);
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
