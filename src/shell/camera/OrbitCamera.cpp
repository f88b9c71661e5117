/*
 * Gestures change only the stored angles and distance, and LateUpdate places the node from them
 * once a frame.
 */
#include "shell/camera/OrbitCamera.h"

#include "shell/camera/OrbitOffset.h"

namespace pelmora {

void OrbitCamera::UpdateRotation(Vector2 deltaXY) {
    x += deltaXY.x * xSpeed;
    y = Clamp(y + deltaXY.y * ySpeed, yMin, yMax);
}

void OrbitCamera::UpdateZoom(float delta) {
    distance = std::max(minDistance, distance + delta);
}

void OrbitCamera::LateUpdate() {
    if (!target) return;
    // The minimum is applied again because `distance` is public and can be set without UpdateZoom.
    node().SetPosition(target->Position() + OrbitOffset(y, x, std::max(distance, minDistance)));
    node().SetRotation(Quaternion::Euler(y, x, 0));
}

} // namespace pelmora
