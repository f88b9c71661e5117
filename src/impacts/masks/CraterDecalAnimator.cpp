/*
 * Drives a radius and an emission on the material from one progress value, which runs from 0 to 1
 * and restarts at each enabling.
 */
#include "impacts/masks/CraterDecalAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace pelmora {

void CraterDecalAnimator::Awake() {
    if (auto* renderer = node().Get<MeshRenderer>()) material = renderer->OwnMaterial();
}

void CraterDecalAnimator::OnEnable() {
    t = 0;
    Show(0);
}

void CraterDecalAnimator::Update() {
    if (t >= 1) return;
    t += Time::delta / std::max(expandTime, 0.01f);
    Show(curve.Evaluate(t));
    // The check at the top ends later updates early, so the removal is scheduled once per run.
    if (t >= 1) After(lifeAfterExpand, [this] { Finish(); });
}

void CraterDecalAnimator::Show(float amount) const {
    if (!material) return;
    material->Set("_Radius", Lerp(radiusStart, radiusEnd, amount));
    material->Set("_EmissionIntensity", Lerp(emissionStart, emissionEnd, amount));
}

} // namespace pelmora
