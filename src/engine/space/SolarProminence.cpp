/*
 * Builds glowing arcs over a sphere as one mesh. `Rebuild` draws the place, span and height of
 * each loop from a seeded generator, samples the arc and passes it to `AddStrip` twice, as two
 * crossed ribbons. `Draw` only sets colour and brightness, so the same seed and shape give the
 * same loops.
 */
#include "engine/space/SolarProminence.h"

#include "engine/math/Random.h"

namespace pelmora {
namespace {

constexpr int segments = 24;

// Runs from 0 at the first point to 1 at the last: point 12 of 24 gives 0.5.
float Share(int i) {
    return static_cast<float>(i) / segments;
}

/// A strip along `spine`, widened toward `side` on both hands; u runs along, v across.
void AddStrip(Mesh& mesh, const std::vector<Vector3>& spine, const std::vector<Vector3>& sides, float phase) {
    // Strips are appended to a shared mesh, so their indices count from here.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (std::size_t i = 0; i < spine.size(); ++i) {
        // Needs a spine of at least two points, or this divides by zero.
        const float u = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
        for (const float across : {-1.0f, 1.0f}) {
            mesh.positions.push_back(spine[i] + sides[i] * across);
            mesh.normals.push_back(spine[i].Normalized());
            mesh.uvs.push_back({u, across * 0.5f + 0.5f});
            mesh.extras.push_back({phase, 0, 0, 0});
        }
        // The last pair of vertices has no next one to join, so 25 points make 24 quads.
        if (i + 1 == spine.size()) continue;
        const std::uint32_t a = first + static_cast<std::uint32_t>(2 * i);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
    }
}

} // namespace

SolarProminence::SolarProminence() : material(Material::Transparent("prominence", Blend::Additive)) {
    Rebuild();
}

void SolarProminence::Rebuild() {
    Mesh built;
    Random random(seed);
    for (int loop = 0; loop < loops; ++loop) {
        const float longitude = random.Range(0, 2 * pi);
        const float latitude = random.Range(-latitudeSpread, latitudeSpread) * degToRad;
        const Vector3 foot{std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                           std::cos(latitude) * std::sin(longitude)};
        // The second foot stands a little way off, across a random heading.
        const Vector3 heading =
            Quaternion::AngleAxis(random.Range(0, 360), foot) * Cross(foot, Vector3::up).Normalized();
        // Turning about an axis square to both carries the foot 8 to 22 degrees toward the
        // heading, along a great circle.
        const Quaternion span = Quaternion::AngleAxis(random.Range(8, 22), Cross(foot, heading));
        const float rise = height * random.Range(0.45f, 1);
        std::vector<Vector3> outs, spine, flat, upright;
        // The directions are all found first, because the tangent below needs the point ahead as
        // well as the one behind.
        for (int i = 0; i <= segments; ++i) outs.push_back(Slerp(Quaternion{}, span, Share(i)) * foot);
        for (int i = 0; i <= segments; ++i) {
            const float s = Share(i);
            const Vector3 out = outs[static_cast<std::size_t>(i)];
            // The sine is zero at both feet, which keeps them on the sphere; with a rise of 0.35
            // the top stands at 1.35 radii.
            spine.push_back(out * (radius * (1 + rise * std::sin(pi * s))));
            // The feet have 0.6 of the full thickness that the top has.
            const float thickness = width * radius * (0.6f + 0.4f * std::sin(pi * s));
            // At either end the missing neighbour is replaced by the point itself, so the tangent
            // there spans one step instead of two.
            const Vector3 along = outs[static_cast<std::size_t>(std::min(i + 1, segments))] -
                                  outs[static_cast<std::size_t>(std::max(i - 1, 0))];
            flat.push_back(Cross(out, along).Normalized() * thickness);
            upright.push_back(out * thickness);
        }
        const float phase = random.Value() * 10;
        AddStrip(built, spine, flat, phase); // Crossed strips look round from every side.
        AddStrip(built, spine, upright, phase);
    }
    built.RecalculateBounds();
    mesh = std::make_shared<Mesh>(std::move(built));
}

void SolarProminence::Draw(DrawList& list, const Camera& /*camera*/) {
    // With no loops the mesh has no indices, and nothing is drawn.
    if (brightness <= 0 || !mesh || mesh->indices.empty()) return;
    values.Set("_Color", color);
    values.Set("_Brightness", brightness);
    list.Add(*mesh, *material, node().LocalToWorld(), &values);
}

} // namespace pelmora
