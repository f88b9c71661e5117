/*
 * Keeps position and velocity as its own state, seeded from the node and written back only by
 * `ApplyToTransform`. Its lifecycle callbacks tell the controller when it joins, pauses or goes.
 */
#include "celestial/collision/NBodyBody.h"

#include "celestial/collision/PlanetCollisionNBodyController.h"
#include "engine/scene/World.h"

namespace pelmora {

void NBodyBody::Awake() {
    position = node().Position();
    velocity = initialVelocity;
    controller = World::Find<PlanetCollisionNBodyController>(Inactive::Include);
    // Registers last, once position and velocity are set.
    if (controller) controller->Add(*this);
}

void NBodyBody::OnEnable() {
    if (controller) controller->Rejoin(*this);
}

void NBodyBody::OnDisable() {
    if (controller) controller->Suspend(*this);
}

void NBodyBody::OnDestroy() {
    if (controller) controller->Forget(*this);
}

void NBodyBody::ResetState() {
    position = node().Position();
    velocity = initialVelocity;
}

void NBodyBody::ApplyToTransform() {
    node().SetPosition(position);
}

} // namespace pelmora
