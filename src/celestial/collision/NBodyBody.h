#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

class PlanetCollisionNBodyController;

/// A body of the planet collision. The integrator moves it by `position` and `velocity`; its node follows.
class NBodyBody : public Component {
public:
    float mass = 1; ///< Positive in the scene.
    float radius = 1; ///< Merge radius, in world units; keep it inside the collider.
    Vector3 initialVelocity; ///< Given when it wakes or is reset.
    Vector3 velocity; ///< World units a simulated second.
    Vector3 position; ///< The node follows it.
    bool isLocked = false; ///< A locked body stands still and still pulls.
    Ref<PlanetCollisionNBodyController> controller; ///< Found when it wakes.

    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value) { velocity = value; }
    Vector3 Position() const { return position; }
    void SetPosition(Vector3 value) { position = value; }

    void ResetState();
    void ApplyToTransform();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

} // namespace pelmora
