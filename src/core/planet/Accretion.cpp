/*
 * Moves a point one step toward a black hole, with a pull that grows as it nears, a swirl about
 * the disk axis and a flattening into the disk plane. The constructor works out what the points
 * share, and the call operator changes the point in place and reports pull and dissolve.
 */
#include "core/planet/Accretion.h"

namespace pelmora {

AccretionResult AccretionStep(Vector3& point, Vector3 blackHole, Vector3 diskAxis, const Accretion& settings) {
    return AccretionStepper(blackHole, diskAxis, settings)(point);
}

AccretionStepper::AccretionStepper(Vector3 blackHole, Vector3 diskAxis, const Accretion& settings)
    : hole(blackHole),
      axis(diskAxis.SqrLength() < std::numeric_limits<float>::denorm_min() ? Vector3{} : diskAxis / diskAxis.Length()),
      horizon(settings.eventHorizonRadius), perDissolveSpan(0), perNearField(horizon != 0 ? 1 / (8 * horizon) : 0),
      pullScale(settings.strength * settings.pullForceScale), swirlDegrees(12 * settings.swirlStrength),
      snap(settings.dissolveSnap) {
    // With the defaults the span is 1, from 0.5 to 1.5, so a point at distance 1 has dissolved by
    // 0.25.
    const float span = horizon * std::max(settings.dissolveStartMultiplier, 1.01f) - horizon;
    perDissolveSpan = span != 0 ? 1 / span : 0;
}

AccretionResult AccretionStepper::operator()(Vector3& point) const {
    const Vector3 toHole = hole - point;
    const float d = toHole.Length();
    if (d < horizon) {
        point = hole;
        return {1, 1};
    }
    const float outside = Clamp01((d - horizon) * perDissolveSpan); // Without a span, all dissolves.
    const float dissolve = (1 - outside) * (1 - outside);
    AccretionResult result{0, dissolve};

    const float near = Clamp01(1 - d * perNearField);
    const float nearField = near > 0 ? near * near * std::sqrt(near) : 0; // near^2.5
    const float pull = pullScale / (d * d + 0.8f) * (1 + 12 * nearField) * (1 + 6 * dissolve);
    result.force = Clamp01(80 * pull);
    // Never more than 85 % of the way, so the pull alone cannot overshoot the hole.
    const float step = std::min(pull, 0.85f * d);
    // A step this small leaves the point where it is, but its force is still reported.
    if (step <= 1e-4f) return result;

    // The pull, turned about the axis (Rodrigues' formula).
    const Vector3 v = d > directionEpsilon ? toHole * (step / d) : Vector3{};
    const float radians = swirlDegrees * (1 + 6 * nearField) * (1 + 1.5f * dissolve) / (d + 0.5f) * degToRad;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    point += v * cosine + Cross(axis, v) * sine + axis * (Dot(axis, v) * (1 - cosine));
    if (dissolve > 0.1f) point += (hole - point) * Clamp01(dissolve * snap);

    const Vector3 offPlane = axis * Dot(axis, point - hole);
    point -= offPlane * Clamp01(step / (d + 0.01f)) * (0.6f * nearField + 0.4f + 0.6f * dissolve);
    return result;
}

} // namespace pelmora
