#include "impacts/war/NukeMissileTrail.h"

namespace pelmora {

void NukeMissileTrail::Awake() {
    _trail = node().Get<TrailRenderer>();
    if (!_trail) return;
    _trail->time = trailTime;
    _trail->startWidth = startWidth;
    _trail->endWidth = endWidth;
    _trail->frame = node().Parent();
    const Gradient fallback{{{0, {1, 0.9f, 0.3f, 1}}, {1, {1, 0.4f, 0, 0}}}};
    const Gradient& colors = colorGradient.keys.empty() ? fallback : colorGradient;
    _trail->startColor = colors.Evaluate(0);
    _trail->endColor = colors.Evaluate(1);
    if (autoDestroyAfter > 0) node().Destroy(autoDestroyAfter);
}

void NukeMissileTrail::SetTrailTime(float time) {
    trailTime = time;
    if (_trail) _trail->time = time;
}

} // namespace pelmora
