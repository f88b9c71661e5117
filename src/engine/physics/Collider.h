#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace pelmora {

class RigidBody;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    int triangle = -1; ///< These two are set by mesh colliders only.
    Vector2 uv;
};

/// A shape for rays and contacts. Two spheres make a contact when one is a trigger and one has a rigid body; it reaches
/// `OnTriggerEnter` on the nodes of both colliders and both bodies.
class Collider : public Component {
public:
    bool isTrigger = false;

    /// The nearest body on this node or above it.
    RigidBody* AttachedBody() const;
    virtual std::optional<RaycastHit> Raycast(Ray ray, float maxDistance) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class SphereCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

    Vector3 WorldCenter() const { return node().PointToWorld(center); }
    float WorldRadius() const { return radius * node().WorldScale().MaxAbs(); }
    /// `point` itself when it lies inside.
    Vector3 ClosestPoint(Vector3 point) const;
    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance) override;
};

/// Stops rays at the front faces of a mesh.
class MeshCollider : public Collider {
public:
    MeshPtr mesh;

    std::optional<RaycastHit> Raycast(Ray ray, float maxDistance) override;
};

} // namespace pelmora
