/*
 * Copies the black hole's position and the strength into the planet's material on each update,
 * once both references are set.
 */
#include "celestial/blackhole/BlackHoleController.h"

namespace pelmora {

void BlackHoleController::Update() {
    if (!earthMaterial || !blackHoleTransform) return;
    const Vector3 at = blackHoleTransform->Position();
    earthMaterial->Set("_BlackHolePos", Vector4{at.x, at.y, at.z, 0});
    earthMaterial->Set("_StretchStrength", strength);
}

} // namespace pelmora
