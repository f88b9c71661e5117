/*
 * Answers rays against spheres and triangle meshes, and enters colliders in the PhysicsWorld while
 * they are enabled. Physics calls the virtual Raycast with a distance limit, and each shape
 * reports a hit within it or nothing. Meshes are tested in their own space, so the ray is
 * transformed once instead of every vertex.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace pelmora {
namespace {

struct TriangleHit {
    float distance; ///< In lengths of `direction`.
    float u, v; ///< The weights of the second and third corner.
};

/// Möller and Trumbore's test, for the clockwise side only.
std::optional<TriangleHit> IntersectTriangle(Vector3 origin, Vector3 direction, Vector3 a, Vector3 b, Vector3 c) {
    constexpr float overlap = 1e-3f; // Or rounding would let a ray slip between two neighbours.
    const Vector3 across = Cross(direction, c - a);
    const float facing = Dot(b - a, across);
    // Zero means the ray runs along the triangle's plane, and below zero it comes from the back.
    // Leaving here also keeps the divisions below from dividing by zero.
    if (facing <= 0) return std::nullopt;
    const float u = Dot(origin - a, across) / facing;
    if (u < -overlap || u > 1 + overlap) return std::nullopt;
    const Vector3 along = Cross(origin - a, b - a);
    const float v = Dot(direction, along) / facing;
    const float distance = Dot(c - a, along) / facing;
    // Put as a negated condition so that NaN counts as a miss.
    if (!(v >= -overlap && u + v <= 1 + overlap && distance >= 0)) return std::nullopt;
    return TriangleHit{distance, u, v};
}

} // namespace

RigidBody* Collider::AttachedBody() const {
    return node().GetInParents<RigidBody>();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

Vector3 SphereCollider::ClosestPoint(Vector3 point) const {
    const Vector3 offset = point - WorldCenter();
    return offset.Length() <= WorldRadius() ? point : WorldCenter() + offset.Normalized() * WorldRadius();
}

std::optional<RaycastHit> SphereCollider::Raycast(Ray ray, float maxDistance) {
    const std::optional<float> distance = IntersectSphere(ray, WorldCenter(), WorldRadius());
    if (!distance || *distance > maxDistance) return std::nullopt;
    const Vector3 point = ray.At(*distance);
    return RaycastHit{this, point, (point - WorldCenter()).Normalized(), *distance};
}

std::optional<RaycastHit> MeshCollider::Raycast(Ray ray, float maxDistance) {
    if (!mesh) return std::nullopt;
    // The direction is scaled with the mesh and not normalised, so distances stay those of the world.
    const Matrix4 toLocal = node().WorldToLocal();
    const Vector3 origin = toLocal.MultiplyPoint(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);

    std::optional<RaycastHit> nearest;
    const std::vector<Vector3>& positions = mesh->positions;
    // Adding to `i` rather than subtracting from the unsigned size keeps an empty mesh from
    // wrapping round; leftover indices are skipped.
    for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const std::uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        const auto hit = IntersectTriangle(origin, direction, positions[a], positions[b], positions[c]);
        if (!hit || hit->distance > maxDistance) continue;
        // Each hit shortens the reach, so farther triangles are passed over; of two equally near,
        // the later wins.
        maxDistance = hit->distance;

        // Edges taken in world space give a normal that uneven scale cannot tilt. They are
        // normalised first because the raw cross product of two edges of 0.001, at most 1e-6,
        // would normalise to zero.
        const auto side = [&](std::uint32_t corner) {
            return node().LocalToWorld().MultiplyVector(positions[corner] - positions[a]).Normalized();
        };
        nearest = {this, ray.At(hit->distance), Cross(side(b), side(c)).Normalized(), hit->distance,
                   static_cast<int>(i / 3)};
        // Weights of 0.25 and 0.5 leave 0.25 for the first corner. A mesh with any uvs needs one
        // for each position its triangles use.
        if (const std::vector<Vector2>& uvs = mesh->uvs; !uvs.empty())
            nearest->uv = uvs[a] + (uvs[b] - uvs[a]) * hit->u + (uvs[c] - uvs[a]) * hit->v;
    }
    return nearest;
}

} // namespace pelmora
