#include "shell/camera/OrbitBinder.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace pelmora {
namespace {

void Connect(InputHub* input, OrbitCamera* camera) {
    if (!input || !camera) return;
    input->OnRotate.Add(camera, &OrbitCamera::UpdateRotation);
    input->OnZoom.Add(camera, &OrbitCamera::UpdateZoom);
}

} // namespace

void OrbitBinder::Awake() {
    Connect(input, cam);
}

void InputHubBinder_OrbitCamera::Awake() {
    if (!orbit) orbit = node().Get<OrbitCamera>();
    if (!input) input = World::Find<InputHub>();
    if (!input) Log::Warning("[InputHubBinder_OrbitCamera] InputHub not found in the scene.");
    Connect(input, orbit);
}

} // namespace pelmora
