#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// A perspective view along its node's +Z. Screen points are pixels from the bottom left.
class Camera : public Component {
public:
    float fieldOfView = 40; ///< Vertical, in degrees.
    float nearPlane = 2;
    float farPlane = 1e6f;

    /// The one that is drawn: the last to have been enabled.
    static Camera* Main();

    Ray ScreenPointToRay(Vector2 point) const;
    /// z is the distance in front of the camera, negative behind it.
    Vector3 WorldToScreen(Vector3 point) const;
    /// How many world units the view is high at that distance.
    float HeightAt(float distance) const;
    Matrix4 View() const;
    /// Depth runs from 1 at the near plane to 0 at the far one, which keeps a float depth buffer precise throughout.
    Matrix4 Projection() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace pelmora
