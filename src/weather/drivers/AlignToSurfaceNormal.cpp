/*
 * Takes the outward normal from the planet's centre to the node, and derives both the rotation and
 * the new position from it.
 */
#include "weather/drivers/AlignToSurfaceNormal.h"

namespace pelmora {

void AlignToSurfaceNormal::Update() {
    if (!planet) return;
    const Vector3 position = node().Position();
    const Vector3 normal = (position - planet->Position()).Normalized();
    node().SetRotation(Quaternion::LookRotation(-normal, Vector3::up));
    node().SetPosition(position + normal * surfaceOffset);
}

} // namespace pelmora
