/*
 * Keeps the body in the physics world's list while it is enabled.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"

namespace pelmora {

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

} // namespace pelmora
