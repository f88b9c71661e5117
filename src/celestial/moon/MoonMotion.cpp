/*
 * Computes single steps of the Moon's fall and the scales and speeds of its pieces from the
 * arguments alone. The caller keeps the state and feeds each step's position into the next. On
 * arrival both step functions place the body at the stop distance, even if it began nearer.
 */
#include "celestial/moon/MoonMotion.h"

#include "engine/math/Scalar.h"

#include <numeric>

namespace pelmora::moon {
namespace {

constexpr float epsilon = std::numeric_limits<float>::denorm_min(); ///< Only excludes zero.

} // namespace

Step StraightStep(Vector3 body, Vector3 target, Vector3 lastDirection, float stopDistance, float speed, float seconds) {
    const float distance = Distance(body, target);
    Vector3 direction = distance > epsilon ? (target - body) / distance : Vector3::zero;
    if (distance <= stopDistance) {
        if (distance <= epsilon)
            direction = lastDirection.SqrLength() > 1e-4f ? lastDirection.Normalized() : Vector3::forward;
        return {target - direction * stopDistance, direction, true};
    }
    const float travel = speed * seconds, left = distance - stopDistance;
    // From 10 units away with a stop distance of 4, a travel of 10 exceeds the 6 left and ends the
    // fall.
    if (travel >= left) return {target - direction * stopDistance, direction, true};
    return {body + direction * travel, direction, false};
}

Step SpiralStep(Vector3 body, Vector3 centre, float stopDistance, float inwardSpeed, float seconds) {
    const float radius = Distance(body, centre);
    const Vector3 outward = radius > 1e-5f ? (body - centre) / radius : Vector3::zero;
    if (radius > stopDistance) {
        const float sunk = radius - seconds * inwardSpeed;
        if (sunk > stopDistance) return {centre + outward * sunk, -outward, false};
    }
    const Vector3 rest = radius > 0 ? outward : Vector3::forward;
    return {centre + rest * stopDistance, -rest, true};
}

float RocheScale(float distance, float start, float end, float farScale, float nearScale) {
    if (distance >= start) return farScale;
    if (distance <= end) return nearScale;
    // From 100 to 50 with scales 1 and 0.2, a distance of 75 gives 0.5 and a scale of 0.6.
    const float along = start == end ? 0 : Clamp01((distance - start) / (end - start));
    return farScale + (nearScale - farScale) * along;
}

float RingAngularSpeed(float baseDegPerSec, float referenceRadius, float radius) {
    if (radius <= epsilon) return baseDegPerSec;
    // At four times the reference radius the speed is an eighth of the base.
    return baseDegPerSec * std::pow(referenceRadius / radius, 1.5f);
}

float LinearSpreadSpeed(float diveSpeed, float spreadFactor, float ahead) {
    // A piece behind the centre has a negative `ahead` and so falls back.
    return diveSpeed * spreadFactor * ahead * 0.01f;
}

std::vector<int> ShuffledIndices(int count, Random& random) {
    std::vector<int> order(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < count; ++i)
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.RangeInt(i, count))]);
    return order;
}

} // namespace pelmora::moon
