/*
 * Shapes the falling bodies' meshes in code and wraps each with its material in a template. The
 * rock and the missile both start from a generated primitive whose vertices are then moved or
 * added to, so bounds are recalculated only once the positions are final. Rock(), Missile() and
 * TargetMarker() hand their mesh and material to Model(), whose lambda attaches them to the node
 * it is given.
 */
#include "app/templates/Impactors.h"
#include "core/planet/Seams.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shapes.h"

namespace pelmora::templates {
namespace {

// The lambda captures the pointers by value, so the template keeps mesh and material alive and
// gives the same pair to each node.
Template Model(std::string name, MeshPtr mesh, MaterialPtr material) {
    return {std::move(name), [=](Node& node) { AddMesh(node, mesh, material); }};
}

} // namespace

/// A sphere with pieces knocked off, then weathered and pitted.
MeshPtr RockMesh() {
    // For a facet, size is its plane's distance from the centre; for a pit, the radius of its rim.
    struct Mark {
        Vector3 direction;
        float size;
    };
    // The fixed seed gives the same rock on each call. Adding or reordering draws below changes
    // its shape.
    Random random(7);
    std::vector<Mark> facets, pits;
    for (int i = 0; i < 16; ++i) facets.push_back({random.OnUnitSphere(), random.Range(0.74f, 0.95f)});
    // Cubing favours small pits: a draw of 0.5 gives 0.1275, and only a draw near 1 comes close to
    // 0.39.
    for (int i = 0; i < 44; ++i) pits.push_back({random.OnUnitSphere(), 0.09f + 0.3f * std::pow(random.Value(), 3.0f)});

    const MeshPtr sphere = shapes::CubeSphere(26);
    const auto rock = std::make_shared<Mesh>(*sphere);
    for (Vector3& position : rock->positions) {
        float radius = 1.05f;
        // Each facet is a plane that cuts the ray through this vertex at size / along. With size
        // 0.8, along 1 cuts the radius to 0.8, while along 0.5 gives 1.6 and leaves 1.05 standing.
        for (const Mark& facet : facets)
            if (const float along = Dot(position, facet.direction); along > 0)
                radius = std::min(radius, facet.size / along);
        // The radius depends on position alone, so vertices that share a place on the sphere move
        // together and no crack opens.
        radius += 0.3f * (PerlinNoise(position * 1.3f) - 0.5f) + 0.09f * (PerlinNoise(position * 4.5f) - 0.5f);
        for (const Mark& pit : pits) {
            // u is 0 at the pit's centre and 1 on its rim. A pit of size 0.2 sinks 0.06 at the
            // centre and rises 0.014 at the rim.
            const float u = Distance(position, pit.direction) / pit.size;
            radius += pit.size * (0.07f * SmoothStep(1 - 3 * std::abs(u - 1)) - 0.3f * std::max(1 - u * u, 0.0f));
        }
        position = position * radius * Vector3{1.25f, 0.95f, 1.05f};
    }
    rock->RecalculateNormals();
    // The seams are looked up on the untouched sphere, so the loop above must displace the copy
    // and not the original.
    MendSeams(*rock, SeamsOf(sphere));
    rock->RecalculateBounds();
    return rock;
}

MeshPtr MissileMesh() {
    // Nozzle, first stage, a shoulder, second stage and nose. Close pairs of points give sharp edges and bands.
    const MeshPtr mesh = shapes::Lathe({{0, -0.94f},
                                        {0.11f, -1},
                                        {0.07f, -0.88f},
                                        {0.14f, -0.87f},
                                        {0.14f, -0.62f},
                                        {0.14f, -0.61f},
                                        {0.14f, 0.04f},
                                        {0.14f, 0.05f},
                                        {0.115f, 0.17f},
                                        {0.115f, 0.18f},
                                        {0.115f, 0.56f},
                                        {0.115f, 0.57f},
                                        {0.1f, 0.7f},
                                        {0.06f, 0.88f},
                                        {0, 1}},
                                       16);
    constexpr Color paint{0.8f, 0.8f, 0.76f}, metal{0.06f, 0.065f, 0.07f}, warning{0.6f, 0.04f, 0.02f};
    // Each threshold falls between a close pair of profile points, such as 0.565 between 0.56 and
    // 0.57, so colours change within that thin band instead of blending along a whole stage.
    for (const Vector3 p : mesh->positions)
        mesh->colors.push_back(p.y > 0.565f                                      ? warning
                               : p.y < -0.615f || (p.y > 0.045f && p.y < 0.175f) ? metal
                                                                                 : paint);

    for (int fin = 0; fin < 4; ++fin) {
        const Quaternion turn = Quaternion::AngleAxis(45 + 90.0f * static_cast<float>(fin), Vector3::up);
        // Each side of a fin has its own four vertices, because the two sides need opposite
        // normals. The inner corners at 0.13 lie inside the hull's 0.14, so no gap shows.
        for (const float face : {1.0f, -1.0f}) {
            const auto at = static_cast<std::uint32_t>(mesh->positions.size());
            for (const Vector2 corner : {Vector2{0.13f, -0.87f}, {0.13f, -0.45f}, {0.36f, -0.76f}, {0.36f, -0.96f}}) {
                mesh->positions.push_back(turn * Vector3{corner.x, corner.y, 0});
                mesh->normals.push_back(turn * Vector3{0, 0, -face});
                mesh->colors.push_back(paint);
            }
            // Swapping the second and last corners reverses the winding for the other side.
            const std::uint32_t second = face > 0 ? at + 1 : at + 3, last = face > 0 ? at + 3 : at + 1;
            mesh->indices.insert(mesh->indices.end(), {at, second, at + 2, at, at + 2, last});
        }
    }

    // The colours and fins above are laid out by height along y, so the turn that brings the nose
    // to z = 1 comes after them.
    const Quaternion noseForward = Quaternion::FromTo(Vector3::up, Vector3::forward);
    for (Vector3& position : mesh->positions) position = noseForward * position;
    for (Vector3& normal : mesh->normals) normal = noseForward * normal;
    // The fins add no uvs, so any from the lathe would no longer match the positions in number.
    mesh->uvs.clear();
    mesh->RecalculateTangents();
    mesh->RecalculateBounds();
    return mesh;
}

Template Rock(MeshPtr mesh) {
    return Model("Rock", std::move(mesh), Material::Opaque("meteor_rock"));
}

Template Missile(MeshPtr mesh) {
    return Model("Missile", std::move(mesh), Material::Opaque("missile_hull"));
}

Template TargetMarker(Color color, float radius) {
    // A new material for each call keeps one marker's colour and radius from changing another's.
    const MaterialPtr material = Material::Transparent("target_marker", Blend::Premultiplied);
    // Without the depth test, ground that curves in front of the flat quad cannot hide parts of
    // it.
    material->depthTest = false;
    material->Set("_Color", color);
    material->Set("_Radius", radius);
    return Model("Target marker", shapes::Quad(), material);
}

} // namespace pelmora::templates
