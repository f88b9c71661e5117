#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

namespace pelmora {

enum class Triggers : bool { Ignore, Hit };

/// Questions to the active, enabled colliders.
struct Physics {
    /// The nearest hit.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = infinity, LayerMask layers = Layers::all,
                                             Triggers triggers = Triggers::Hit);
    /// The spheres that touch this one.
    static std::vector<SphereCollider*> OverlapSphere(Vector3 center, float radius, LayerMask layers = Layers::all,
                                                      Triggers triggers = Triggers::Hit);
};

} // namespace pelmora
