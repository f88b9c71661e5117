#pragma once

#include "engine/camera/FollowCamera.h"
#include "shell/input/InputHub.h"

namespace pelmora {

/// The simplest driver of a follow camera: drags and pinches, and no tracking. Angles are in degrees.
class OrbitFollowReceiver : public Component {
public:
    Ref<InputHub> input; ///< These two are looked up while unset.
    Ref<FollowCamera> vcam;
    Ref<Node> trackingTarget; ///< Without one the camera stays where it is.
    float yaw = 0;
    float pitch = 20;
    float pitchMin = -80, pitchMax = 80;
    float distance = 2000;
    float distMin = 1200, distMax = 4000;

    void OnRotate(Vector2 delta);
    void OnZoom(float d) { distance = Clamp(distance + d, distMin, distMax); }

private:
    void Awake() override;
    void LateUpdate() override;
};

} // namespace pelmora
