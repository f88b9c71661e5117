#pragma once

#include "shell/camera/OrbitCamera.h"
#include "shell/input/InputHub.h"

namespace pelmora {

/// Feeds the hub's drags and pinches to an orbit camera, when the scene has set both.
class OrbitBinder : public Component {
public:
    Ref<InputHub> input;
    Ref<OrbitCamera> cam;

private:
    void Awake() override;
};

/// The same, but it looks for the hub, and for the camera on its own node.
class InputHubBinder_OrbitCamera : public Component {
public:
    Ref<InputHub> input;
    Ref<OrbitCamera> orbit;

    void HandleRotate(Vector2 delta);
    void HandleZoom(float d);

private:
    void Awake() override;
};

} // namespace pelmora
