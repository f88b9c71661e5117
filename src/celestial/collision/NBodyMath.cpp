/*
 * Works out how bodies act on one another within a step: pairs that touch merge, and the others
 * pull on each other, with damping on top when they are close. Pair forces only gather in the
 * slots' accelerations, which the integration then turns into motion, so a slot must enter each
 * step with its acceleration at zero. Two vector helpers serve to keep motion within a plane.
 */
#include "celestial/collision/NBodyMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pelmora {

void AddPairGravity(NBodySlot& i, NBodySlot& j, float G) {
    const Vector3 d = j.position - i.position;
    // The softening keeps `dist` above 0, so two bodies at the same point do not cause a division
    // by 0.
    const float q = d.SqrLength() + NBodyRules::softening;
    const float dist = std::sqrt(q);
    // Nearer than about 2.3 units the force stops growing: masses 100 and 1 at distance 1 pull
    // with G * 100 / 5.5.
    const float force = G * i.mass * j.mass / std::max(q, NBodyRules::forceFloor);
    const Vector3 u = d / dist;
    i.acceleration += u * (force / std::max(i.mass, NBodyRules::massFloor));
    j.acceleration -= u * (force / std::max(j.mass, NBodyRules::massFloor));
}

void AddCaptureDamping(NBodySlot& i, NBodySlot& j, float dist, float R, const NBodyRules& rules) {
    // Dividing by a mass of 0 would fill both bodies with infinities; such a body has nothing to slow down.
    if (i.mass <= 0 || j.mass <= 0) return;
    // The damping fades outward: with R 10, a multiplier of 3 and damping 0.5, k is 0.33 at
    // distance 10, 0.17 at 20 and 0 at 30.
    const float k = (1 - dist / (rules.captureRadiusMult * R)) * rules.tidalDamping;
    const Vector3 w = j.velocity - i.velocity;
    i.acceleration += w * k / i.mass;
    j.acceleration -= w * k / j.mass;
}

std::vector<NBodyMerge> InteractPairs(std::span<NBodySlot> slots, const NBodyRules& rules) {
    std::vector<NBodyMerge> merges;
    const auto isMerged = [&](std::size_t index) {
        return std::ranges::any_of(merges, [index](const NBodyMerge& m) { return m.merged == index; });
    };
    for (std::size_t a = 0; a < slots.size(); ++a) {
        for (std::size_t b = a + 1; b < slots.size(); ++b) {
            NBodySlot& i = slots[a];
            NBodySlot& j = slots[b];
            if (!i.present || !j.present) continue;
            const Vector3 d = j.position - i.position;
            const float dist = std::sqrt(d.SqrLength() + NBodyRules::softening);
            const float R = i.radius + j.radius;
            if (dist <= R) {
                const bool firstSurvives = i.mass >= j.mass;
                const std::size_t survivor = firstSurvives ? a : b, merged = firstSurvives ? b : a;
                NBodySlot& s = slots[survivor];
                const NBodySlot& o = slots[merged];
                const float total = s.mass + o.mass;
                const float radius = std::cbrt(s.radius * s.radius * s.radius + o.radius * o.radius * o.radius);
                // Two massless bodies have no momentum to weigh by; they meet at their mean velocity.
                s.velocity =
                    total > 0 ? (s.velocity * s.mass + o.velocity * o.mass) / total : (s.velocity + o.velocity) / 2;
                // A body may touch several others in one pass but is reported as merged once, so
                // its mass is handed over once.
                if (!isMerged(merged)) merges.push_back({survivor, merged, radius});
                continue;
            }
            if (dist < rules.captureRadiusMult * R) AddCaptureDamping(i, j, dist, R, rules);
            AddPairGravity(i, j, rules.G);
        }
    }
    return merges;
}

void Integrate(NBodySlot& slot, float dt) {
    if (slot.locked) {
        slot.velocity = {};
        return;
    }
    slot.velocity += slot.acceleration * dt;
    slot.position += slot.velocity * dt;
}

Vector3 ProjectOnPlaneOf(Vector3 v, Vector3 n) {
    const float nn = Dot(n, n);
    // `n` need not be unit, since dividing by `nn` makes up for its length; this check keeps that
    // divisor off 0.
    if (nn < std::numeric_limits<float>::min()) return v;
    return v - n * (Dot(v, n) / nn);
}

Vector3 UsablePlaneNormal(Vector3 normal) {
    return normal.SqrLength() < 1e-4f ? Vector3::up : normal.Normalized();
}

} // namespace pelmora
