/*
 * Gathers the hub's drags and pinches into angles and a distance, then hands the follow camera one
 * offset a frame in LateUpdate.
 */
#include "shell/camera/OrbitFollowReceiver.h"

#include "engine/scene/World.h"
#include "shell/camera/OrbitOffset.h"

namespace pelmora {

void OrbitFollowReceiver::Awake() {
    if (!input) input = World::Find<InputHub>();
    if (!vcam) vcam = node().Get<FollowCamera>();
    if (!input) return;
    input->OnRotate.Add(this, &OrbitFollowReceiver::OnRotate);
    input->OnZoom.Add(this, &OrbitFollowReceiver::OnZoom);
}

void OrbitFollowReceiver::OnRotate(Vector2 delta) {
    yaw += delta.x;
    pitch += delta.y;
}

void OrbitFollowReceiver::LateUpdate() {
    if (!vcam || !trackingTarget) return;
    // OnRotate adds without a bound, so the pitch is limited here, before its use: 70 and a drag
    // of 30 make 100, which becomes 80.
    pitch = Clamp(pitch, pitchMin, pitchMax);
    vcam->offset = OrbitOffset(pitch, yaw, distance);
}

} // namespace pelmora
