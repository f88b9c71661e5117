/*
 * Runs a routine that writes an eased radius to the material once a frame until it reaches the end
 * value.
 */
#include "impacts/masks/LavaCraterReveal.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace pelmora {

void LavaCraterReveal::Awake() {
    if (auto* renderer = node().Get<MeshRenderer>()) material = renderer->OwnMaterial();
}

void LavaCraterReveal::OnEnable() {
    // A reveal still under way would otherwise write the same property as the new one.
    revealing.Stop();
    if (material) revealing = StartRoutine(Reveal());
}

Routine LavaCraterReveal::Reveal() {
    for (float t = 0; t < 1;) {
        t += Time::delta / std::max(revealDuration, 1e-4f);
        material->Set(revealPropertyName, Lerp(startRadius, endRadius, SmoothStep(t)));
        co_await Wait::NextFrame();
    }
    material->Set(revealPropertyName, endRadius);
}

} // namespace pelmora
