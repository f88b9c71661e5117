// What the placement does to the gravity system's bodies.
#include "celestial/blackhole/BlackHolePlacementFlow.h"
#include "celestial/blackhole/GravitySystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "impacts/bodies/MeteorGravityBody.h"

namespace pelmora {
namespace {

// Tries the two concrete types in turn; a collider of another kind gets the general name. Only the
// log uses the result.
std::string_view KindOf(const Collider& collider) {
    if (dynamic_cast<const SphereCollider*>(&collider)) return "SphereCollider";
    if (dynamic_cast<const MeshCollider*>(&collider)) return "MeshCollider";
    return "Collider";
}

} // namespace

// Inactive children are searched too, so a hidden rigid body or collider goes as well. A
// GravityBody already on the node is reused, and its mass is kept if it is at least 1: 50 stays
// 50, while 0.5 becomes 10000. Registration comes last, when the type, flags, mass and velocity
// are all set.
void PrepareForGravity(Node& blackHole) {
    for (RigidBody* body : blackHole.GetAllInChildren<RigidBody>(Inactive::Include)) body->Destroy();
    for (Collider* collider : blackHole.GetAllInChildren<Collider>(Inactive::Include)) collider->Destroy();
    auto& body = blackHole.GetOrAdd<GravityBody>();
    body.bodyType = GravityBody::BodyType::BlackHole;
    body.canMove = body.canAttractOthers = true;
    if (body.mass < 1) body.mass = 10000;
    body.velocity *= 0.2f;
    if (GravitySystem* system = GravitySystem::Instance) system->RegisterBody(&body);
}

int DisablePhysicsOnMoonTaggedObjects() {
    const std::vector<Node*> found = World::FindTagged("Moon");
    LOG_INFO("[BH] DisablePhysicsOnMoonTaggedObjects - found {0} Moon-tagged objects.", found.size());
    if (found.empty()) {
        Log::Warning("[BH] No objects with tag 'Moon' found.");
        return 0;
    }
    // If one tagged node lies below another, the lower one is handled twice. The second pass sets
    // the same values again, but the node counts twice in the result.
    for (Node* root : found) {
        LOG_INFO("[BH]  - Moon object: {}", root->name);
        for (MeteorGravityBody* meteor : root->GetAllInChildren<MeteorGravityBody>(Inactive::Include)) {
            meteor->SetEnabled(false);
            LOG_INFO("[BH]    Disabled MeteorGravityBody on {}", meteor->node().name);
        }
        for (RigidBody* body : root->GetAllInChildren<RigidBody>(Inactive::Include)) {
            // Zeroing both speeds as well as making the body kinematic leaves it no motion of its
            // own to resume.
            body->velocity = body->angularVelocity = {};
            body->isKinematic = true;
            LOG_INFO("[BH]    Freezed Rigidbody on {}", body->node().name);
        }
        for (Collider* collider : root->GetAllInChildren<Collider>(Inactive::Include)) {
            collider->SetEnabled(false);
            LOG_INFO("[BH]    Disabled Collider({}) on {}", KindOf(*collider), collider->node().name);
        }
        // Unlike the components above, these are not switched off: they may still be moved, but no
        // longer pull on others.
        for (GravityBody* body : root->GetAllInChildren<GravityBody>(Inactive::Include)) {
            body->canMove = true;
            body->canAttractOthers = false;
            LOG_INFO("[BH]    Configured GravityBody on {}", body->node().name);
        }
    }
    LOG_INFO("[BH] Disabled physics on {0} Moon-tagged root objects.", found.size());
    return static_cast<int>(found.size());
}

} // namespace pelmora
