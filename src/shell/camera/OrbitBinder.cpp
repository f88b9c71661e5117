/*
 * Two components subscribe to the hub's rotate and zoom events as they wake. One binds the
 * camera's own methods; the other goes through handlers that test `orbit` at each event, so its
 * camera may also be set later.
 */
#include "shell/camera/OrbitBinder.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace pelmora {

void OrbitBinder::Awake() {
    // Both references are read only here, so one that is set after waking binds nothing.
    if (!input || !cam) return;
    input->OnRotate.Add(cam.Get(), &OrbitCamera::UpdateRotation);
    input->OnZoom.Add(cam.Get(), &OrbitCamera::UpdateZoom);
}

void InputHubBinder_OrbitCamera::Awake() {
    if (!orbit) orbit = node().Get<OrbitCamera>();
    if (!input) input = World::Find<InputHub>();
    if (!input) return Log::Warning("[InputHubBinder_OrbitCamera] InputHub not found (씬에 InputHub가 없습니다).");
    input->OnRotate.Add(this, &InputHubBinder_OrbitCamera::HandleRotate);
    input->OnZoom.Add(this, &InputHubBinder_OrbitCamera::HandleZoom);
}

void InputHubBinder_OrbitCamera::HandleRotate(Vector2 delta) {
    if (orbit) orbit->UpdateRotation(delta);
}

void InputHubBinder_OrbitCamera::HandleZoom(float d) {
    if (orbit) orbit->UpdateZoom(d);
}

} // namespace pelmora
