/*
 * Stores full-size values on waking, then derives lava scale, collider radius and body mass from
 * them every frame, so nothing accumulates. Until the collision script reports a contact, the
 * stored values are written back each frame, overriding changes made elsewhere. A body without
 * that script skips this wait and shrinks at once.
 */
#include "celestial/collision/LavaShrinkByDistance.h"

#include "celestial/collision/NBodyBody.h"
#include "celestial/collision/RockyPlanetCollision.h"

namespace pelmora {

void LavaShrinkByDistance::Awake() {
    if (!Instance) Instance = this;
    if (!lavaTransform) lavaTransform = node().Find("Lava");
    if (!venusCollider) venusCollider = node().Get<SphereCollider>();
    if (lavaTransform) {
        if (fullScale == Vector3::zero) fullScale = lavaTransform->LocalScale();
        initialScale = fullScale.x;
    } else {
        initialScale = 1;
    }
    if (venusCollider) initialColliderRadius = venusCollider->radius;
    myGravityScript = node().Get<RockyPlanetCollision>();
    nBody = node().Get<NBodyBody>();
    if (nBody) initialMass = nBody->mass;
}

void LavaShrinkByDistance::OnDestroy() {
    // Only the registered instance clears the pointer; a later one being destroyed must leave it
    // alone.
    if (Instance == this) Instance = nullptr;
}

void LavaShrinkByDistance::OnFragmentDestroyed() {
    fragmentBonus = std::min(fragmentBonus + fragmentStep, maxFragmentBonus);
}

/// No distance drives the shrink: the constant 0.5 stands in the range, which with the defaults is the full shrink.
float LavaShrinkByDistance::ShrinkBlend() const {
    // Equal distances would divide by zero; they count as no shrink.
    if (startShrinkDistance == endShrinkDistance) return 0;
    return Clamp01((0.5f - startShrinkDistance) / (endShrinkDistance - startShrinkDistance));
}

void LavaShrinkByDistance::Update() {
    if (myGravityScript && !myGravityScript->HasCollided()) {
        if (lavaTransform) lavaTransform->SetLocalScale(fullScale);
        if (venusCollider) venusCollider->radius = initialColliderRadius;
        if (nBody) nBody->mass = initialMass;
        return;
    }
    const float c = Clamp01(shrinkCurve.keys.empty() ? ShrinkBlend() : shrinkCurve.Evaluate(ShrinkBlend()));
    const float f = minScaleFactor + fragmentBonus * (1 - c);
    if (lavaTransform) lavaTransform->SetLocalScale(fullScale * f);
    if (venusCollider) venusCollider->radius = initialColliderRadius * f;
    if (nBody && initialScale > 0) {
        const float lavaScale = lavaTransform ? fullScale.x * f : f;
        // Mass falls far less than size: at a tenth of the lava scale, 0.88 of it remains. The
        // clamp keeps it from exceeding the initial mass.
        nBody->mass = initialMass * Clamp01(0.8666667f + 0.13333334f * lavaScale / initialScale);
    }
}

} // namespace pelmora
