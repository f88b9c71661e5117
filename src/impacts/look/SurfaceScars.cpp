/*
 * Builds curved decal meshes and keeps a queue of them as scars on the planet. Add makes the mesh
 * once, at the surface radius under its middle, and Update only advances the ages that the shaders
 * read. Draw asks the planet for its present surface each time, so a scar can vanish and return
 * with the water.
 */
#include "impacts/look/SurfaceScars.h"

#include "engine/scene/Time.h"
#include "engine/storage/Device.h"

namespace pelmora {

MeshPtr SurfacePatch(Vector3 direction, float radius, Vector2 halfAngles) {
    constexpr std::uint32_t cells = 20;
    // Forward points into the planet, so the vertex in the middle, at -Z, lies exactly along
    // `direction`.
    const Quaternion frame = Quaternion::LookRotation(-direction);
    auto mesh = std::make_shared<Mesh>();
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vector2 uv =
                Vector2{static_cast<float>(column), static_cast<float>(row)} * (2.0f / cells) - Vector2{1, 1};
            // Distances from the middle are kept, so that circles stay round however large.
            const Vector2 offset = uv * halfAngles;
            const float angle = offset.Length();
            // The offset's length is taken as an angle: 0.5 radians gives 0.479 aside and 0.878
            // outward, still a unit vector. The middle has angle 0 and would otherwise divide by
            // 0.
            const Vector2 aside = offset * (angle > 0 ? std::sin(angle) / angle : 1);
            const Vector3 normal = frame * Vector3{aside.x, aside.y, -std::cos(angle)};

            const auto at = static_cast<std::uint32_t>(mesh->positions.size());
            mesh->positions.push_back(normal * radius);
            mesh->normals.push_back(normal);
            mesh->tangents.push_back(Vector4::From(ProjectOnPlane(frame * Vector3::right, normal).Normalized(), -1));
            mesh->uvs.push_back(uv);
            // The last row and column start no cell. A row holds 21 vertices, so vertex 0 gives
            // the triangles 0, 21, 22 and 0, 22, 1.
            if (row < cells && column < cells)
                mesh->indices.insert(mesh->indices.end(),
                                     {at, at + cells + 1, at + cells + 2, at, at + cells + 2, at + 1});
        }
    }
    mesh->RecalculateBounds();
    return mesh;
}

void SurfaceScars::Add(MaterialPtr material, Vector3 localDirection, Vector2 halfAngles) {
    if (scars.size() >= limit) scars.pop_front();
    const PlanetSurface surface = planet->Surface();
    Scar& scar =
        scars.emplace_back(Scar{.mesh = SurfacePatch(localDirection, surface.RadiusAt(localDirection), halfAngles),
                                .material = std::move(material),
                                .direction = localDirection,
                                .madeAtSea = surface.IsWater(localDirection)});
    scar.values.Set("_Seed", Device::Get().random.Value());
    scar.values.Set("_HalfAngles", Vector3{halfAngles.x, halfAngles.y, 0});
}

void SurfaceScars::Update() {
    for (Scar& scar : scars) scar.values.Set("_Age", scar.age += Time::delta);
}

void SurfaceScars::Draw(DrawList& list, const Camera& /*camera*/) {
    // A black hole pulls the ground from under them.
    if (!planet->IsEnabled() || (planet->blackHole && planet->spaghettificationStrength > 0.01f)) return;
    const PlanetSurface surface = planet->Surface();
    for (const Scar& scar : scars) {
        // A scar made on land is hidden while water covers it, but one made at sea is drawn
        // whatever the water does, hence the flag stored in Add.
        const bool flooded = !scar.madeAtSea && surface.IsWater(scar.direction);
        if (!flooded) list.Add(*scar.mesh, *scar.material, node().LocalToWorld(), &scar.values);
    }
}

} // namespace pelmora
