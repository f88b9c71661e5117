/*
 * Answers ray and overlap questions by going through every collider the PhysicsWorld lists, after
 * a filter by layer and trigger.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace pelmora {
namespace {

bool IsAskedFor(const Collider& collider, LayerMask layers, Triggers triggers) {
    return (layers & Layers::Mask(collider.node().layer)) && (!collider.isTrigger || triggers == Triggers::Hit);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, LayerMask layers, Triggers triggers) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        if (!IsAskedFor(*collider, layers, triggers)) continue;
        // The nearest distance so far becomes the limit for the next collider, so whatever comes
        // back may replace it without comparing.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = std::move(hit);
    }
    return nearest;
}

std::vector<SphereCollider*> Physics::OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    std::vector<SphereCollider*> found;
    for (Collider* collider : PhysicsWorld::Get().Colliders()) {
        if (!IsAskedFor(*collider, layers, triggers)) continue;
        auto* sphere = dynamic_cast<SphereCollider*>(collider);
        // Meshes fail the cast and are left out. Spheres that just touch count: radii 1 and 2 at
        // distance 3 are found.
        if (sphere && Distance(center, sphere->WorldCenter()) <= radius + sphere->WorldRadius())
            found.push_back(sphere);
    }
    return found;
}

} // namespace pelmora
