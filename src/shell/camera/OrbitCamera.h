#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// A plain orbit camera that places its own node. Angles are in degrees.
class OrbitCamera : public Component {
public:
    Ref<Node> target;
    float distance = 2000;
    float minDistance = 1200;
    float x = 0; ///< The yaw.
    float y = 0; ///< The pitch.
    float yMin = -80, yMax = 80;
    float xSpeed = 120, ySpeed = 80; ///< Degrees a rotate unit.

    void UpdateRotation(Vector2 deltaXY);
    void UpdateZoom(float delta);

private:
    void LateUpdate() override;
};

} // namespace pelmora
