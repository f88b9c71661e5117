/*
 * Plays one pass of widening foam: progress runs from 0 to 1, the curve shapes it, and Show turns
 * it into a radius and an intensity. Enabling the component starts the pass again.
 */
#include "core/water/OceanFoamAnimator.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace pelmora {

void OceanFoamAnimator::OnEnable() {
    if (MeshRenderer* renderer = node().Get<MeshRenderer>()) material = renderer->OwnMaterial();
    progress = 0;
    Show(0);
}

void OceanFoamAnimator::Update() {
    if (progress >= 1) return;
    // The floor keeps an `expandTime` of 0 from dividing by zero.
    progress += Time::delta / std::max(expandTime, 0.01f);
    Show(curve.Evaluate(progress));
    // Reached once per pass, since the check at the top stops the updates that follow.
    if (progress >= 1) node().Destroy(1.5f);
}

void OceanFoamAnimator::Show(float expansion) const {
    if (!material) return;
    material->Set("_Radius", Lerp(radiusStart, radiusEnd, expansion));
    material->Set("_Intensity", Lerp(intensityStart, intensityEnd, expansion));
}

} // namespace pelmora
