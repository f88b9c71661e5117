#pragma once

#include "engine/scene/Node.h"

namespace pelmora {

/// Moves its node in the physics steps, unless it is kinematic. Nothing pulls it but what code adds, and nothing stops
/// it.
class RigidBody : public Component {
public:
    float mass = 1;
    bool isKinematic = false; ///< Then code moves the node, and contacts are still found along its way.
    Vector3 velocity; ///< World units a second.
    Vector3 angularVelocity; ///< Radians a second.
    float linearDamping = 0; ///< Per second.
    float angularDamping = 0.05f;

    /// These act during the next step, whatever the mass.
    void AddAcceleration(Vector3 value) { acceleration += value; }
    void AddAngularAcceleration(Vector3 value) { angularAcceleration += value; }

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    Vector3 acceleration;
    Vector3 angularAcceleration;
};

} // namespace pelmora
