#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

/// How a black hole takes a body's points. Distances are in the body's local units.
struct Accretion {
    float strength = 0; ///< 0 (none) to 100 (full).
    float eventHorizonRadius = 0.5f; ///< Points closer than this are swallowed.
    float pullForceScale = 0.02f;
    float swirlStrength = 15.5f; ///< Of the pull about the disk axis.
    float dissolveStartMultiplier = 3; ///< Dissolving starts at this multiple of the horizon (at least 1.01).
    float dissolveSnap = 0.15f; ///< How hard dissolving points snap onto the black hole.
};

struct AccretionResult {
    float force = 0; ///< 0..1: how hard the point was pulled.
    float dissolve = 0; ///< 0..1: how far into the horizon it has gone.
};

/// One step of a point toward `blackHole`: pulled, swirled about `diskAxis`, flattened into the disk plane, and inside
/// the horizon put on the black hole itself. Steps accumulate when the caller keeps the moved point.
AccretionResult AccretionStep(Vector3& point, Vector3 blackHole, Vector3 diskAxis, const Accretion& settings);

/// The same step for many points toward one black hole, with what they share worked out once.
class AccretionStepper {
public:
    AccretionStepper(Vector3 blackHole, Vector3 diskAxis, const Accretion& settings);
    AccretionResult operator()(Vector3& point) const;

private:
    Vector3 hole, axis; ///< `axis` is of unit length, or zero.
    float horizon, perDissolveSpan, perNearField, pullScale, swirlDegrees, snap;
};

/// The grey level of a point's glow, for a step applied with `weight`.
inline float AccretionGlow(float weight, AccretionResult step, float glowStrength, float glowFadeByDissolve) {
    return Clamp01(weight * step.force * glowStrength * (1 - step.dissolve * glowFadeByDissolve));
}

} // namespace pelmora
