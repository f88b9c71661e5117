/*
 * Hands the missile's trail settings to the TrailRenderer on the same node at waking; without a
 * renderer it stops there, and the timed destruction is not set either.
 */
#include "impacts/war/NukeMissileTrail.h"

namespace pelmora {

void NukeMissileTrail::Awake() {
    trail = node().Get<TrailRenderer>();
    if (!trail) return;
    trail->time = trailTime;
    trail->startWidth = startWidth;
    trail->endWidth = endWidth;
    // Read once, at waking; a later change of parent does not reach the trail.
    trail->frame = node().Parent();
    const Gradient fallback{{{0, {1, 0.9f, 0.3f, 1}}, {1, {1, 0.4f, 0, 0}}}};
    const Gradient& colors = colorGradient.keys.empty() ? fallback : colorGradient;
    // Only the two ends of the gradient are used, so keys between them do not show.
    trail->startColor = colors.Evaluate(0);
    trail->endColor = colors.Evaluate(1);
    if (autoDestroyAfter > 0) node().Destroy(autoDestroyAfter);
}

void NukeMissileTrail::SetTrailTime(float time) {
    trailTime = time;
    if (trail) trail->time = time;
}

} // namespace pelmora
