/*
 * Answers a tagged body's entry with one pulse of the planet's impact glow, driven frame by frame
 * through its material, and then destroys that body.
 */
#include "celestial/collision/PlanetCollision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"

namespace pelmora {

void PlanetCollision::Start() {
    if (targetRenderer) planetMaterial = targetRenderer->OwnMaterial();
    if (planetMaterial) planetMaterial->Set("_ImpactRadius", 0.0f);
}

void PlanetCollision::OnTriggerEnter(Collider& other) {
    if (other.node().tag != targetTag) return;
    const Vector3 q = node().PointToLocal(other.node().Position()).Normalized();
    if (planetMaterial) planetMaterial->Set("_ImpactPoint", Vector4::From(q, 0));
    // A new hit restarts the pulse, so two routines never write the radius together.
    StopAllRoutines();
    StartRoutine(PlayImpactEffect());
    // The node lives on for half a second; without its collider it cannot trigger a second hit.
    other.SetEnabled(false);
    other.node().Destroy(0.5f);
}

Routine PlanetCollision::PlayImpactEffect() {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::delta;
        if (planetMaterial)
            planetMaterial->Set("_ImpactRadius", maxRadius * Clamp01(std::sin(elapsed / duration * pi)));
        co_await Wait::NextFrame();
    }
    if (planetMaterial) planetMaterial->Set("_ImpactRadius", 0.0f);
}

} // namespace pelmora
