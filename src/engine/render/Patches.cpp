#include "engine/render/Patches.h"

#include "engine/math/Trigonometry.h"

namespace pelmora {
namespace {

PatchCone ConeOf(const Mesh& mesh, std::uint32_t first, std::uint32_t end) {
    PatchCone cone{.first = first, .end = end};
    Bounds box{mesh.positions[mesh.indices[first]], mesh.positions[mesh.indices[first]]};
    const auto front = [&mesh](std::uint32_t at) {
        const Vector3 a = mesh.positions[mesh.indices[at]];
        return Cross(mesh.positions[mesh.indices[at + 1]] - a, mesh.positions[mesh.indices[at + 2]] - a);
    };
    Vector3 sum;
    for (std::uint32_t at = first; at < end; at += 3) {
        sum += front(at).Normalized();
        for (std::uint32_t corner = at; corner < at + 3; ++corner) box.Enclose(mesh.positions[mesh.indices[corner]]);
    }
    cone.centre = box.Center();
    for (std::uint32_t at = first; at < end; ++at)
        cone.radius = std::max(cone.radius, (mesh.positions[mesh.indices[at]] - cone.centre).Length());

    // A patch with a triangle of no area, or with fronts that turn through half a circle, is always drawn.
    cone.axis = sum.Normalized();
    float leastCosine = cone.axis.SqrLength() > 0 ? 1 : -1;
    for (std::uint32_t at = first; at < end && leastCosine > -1; at += 3) {
        const Vector3 side = front(at);
        leastCosine = side.SqrLength() > 0 ? std::min(leastCosine, Dot(side.Normalized(), cone.axis)) : -1;
    }
    cone.spread = Acos(Clamp(leastCosine, -1.0f, 1.0f));
    return cone;
}

/// For a point p in the ball and a front n in the cone, dot(n, p - eye) >= |c - eye| cos(angle + spread) - radius,
/// where angle lies between the axis and c - eye. Where that is positive, every triangle turns its back on the eye.
bool FacesAway(const PatchCone& cone, Vector3 eye) {
    const Vector3 toPatch = cone.centre - eye;
    const float distance = toPatch.Length();
    if (cone.axis.SqrLength() == 0 || distance <= cone.radius) return false;
    const float widest = Acos(Clamp(Dot(cone.axis, toPatch) / distance, -1.0f, 1.0f)) + cone.spread;
    return widest < pi / 2 && distance * std::cos(widest) > cone.radius;
}

} // namespace

std::vector<PatchCone> PatchCones(const Mesh& mesh) {
    std::vector<PatchCone> cones;
    for (std::size_t i = 0; i < mesh.patches.size(); ++i) {
        const std::uint32_t end =
            i + 1 < mesh.patches.size() ? mesh.patches[i + 1] : static_cast<std::uint32_t>(mesh.indices.size());
        if (mesh.patches[i] < end && end <= mesh.indices.size()) cones.push_back(ConeOf(mesh, mesh.patches[i], end));
    }
    return cones;
}

std::vector<Mesh::Range> FacingRuns(std::span<const PatchCone> cones, Vector3 eye) {
    std::vector<Mesh::Range> runs;
    for (const PatchCone& cone : cones) {
        if (FacesAway(cone, eye)) continue;
        if (!runs.empty() && runs.back().end == cone.first)
            runs.back().end = cone.end;
        else
            runs.push_back({cone.first, cone.end});
    }
    return runs;
}

} // namespace pelmora
