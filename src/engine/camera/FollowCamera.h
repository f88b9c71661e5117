#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Keeps its node at an offset from a target and aims it there. It moves after every `LateUpdate`, so it shows this
/// frame's positions whatever the order of the components.
class FollowCamera : public Component {
public:
    Ref<Node> target;
    Vector3 offset{0, 0, -3000}; ///< In the world's axes.
    Vector3 aimOffset; ///< From the target to what the view is aimed at.
    Vector2 screenPosition; ///< Where the target appears, in screens from the centre: x = -0.5 is the left edge.
    float retargetSeconds = 0.8f; ///< The view glides over to a new target instead of cutting.

    /// Ends a glide, and moves the node now.
    void Snap();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Place(Vector3 focus, Vector3 arm);

    Ref<Node> followed; ///< The target as of the last frame.
    bool placed = false;
    Vector3 shownFocus; ///< What the view was aimed at in the last frame, and from what offset.
    Vector3 shownArm;
    Vector3 glideFocus; ///< The same when the glide began.
    Vector3 glideArm;
    float glide = 1; ///< Its progress, in 0..1.
};

} // namespace pelmora
