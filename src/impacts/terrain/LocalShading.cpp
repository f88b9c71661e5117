/*
 * Recomputes normals and tangents only where moved vertices could have changed them. It first
 * gathers the stale vertices, widened across seams, then sums the triangle normals around them,
 * and at last normalizes and mends the seams it touched.
 */
#include "impacts/terrain/LocalShading.h"

#include <utility>

namespace pelmora {
namespace {

using Marks = std::vector<std::uint8_t>;

// Visits a triangle once if at least one corner is marked. `marks` needs an entry for each vertex.
template <class Visit>
void ForEachTriangleTouching(const Mesh& mesh, const Marks& marks, Visit&& visit) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        if (marks[corners[0]] | marks[corners[1]] | marks[corners[2]]) visit(corners);
    }
}

} // namespace

void ReshadeAround(Mesh& mesh, std::span<const std::uint32_t> moved, const std::vector<Seam>& seams) {
    Marks isMoved(mesh.positions.size()), isStale(mesh.positions.size());
    for (const std::uint32_t i : moved) isMoved[i] = 1;

    std::vector<std::uint32_t> stale;
    const auto markStale = [&](std::uint32_t i) {
        if (!std::exchange(isStale[i], 1)) stale.push_back(i);
    };
    // A moved corner tilts its whole triangle, so the other two corners need new normals too.
    ForEachTriangleTouching(mesh, isMoved, [&](const auto& corners) { std::ranges::for_each(corners, markStale); });

    std::vector<Seam> staleSeams;
    // Mending needs fresh normals on all sides of a seam, so one stale member makes the rest
    // stale.
    for (const Seam& seam : seams) {
        if (std::ranges::none_of(seam, [&](std::uint32_t i) { return isStale[i]; })) continue;
        std::ranges::for_each(seam, markStale);
        staleSeams.push_back(seam);
    }

    for (const std::uint32_t i : stale) mesh.normals[i] = {};
    // This pass goes by stale vertices, not moved ones: a stale vertex also borders triangles that
    // did not move, and their share must be in its sum.
    ForEachTriangleTouching(mesh, isStale, [&](const auto& corners) {
        const Vector3 origin = mesh.positions[corners[0]];
        // The cross product is as long as twice the triangle's area, so larger triangles weigh
        // more.
        const Vector3 byArea = Cross(mesh.positions[corners[1]] - origin, mesh.positions[corners[2]] - origin);
        for (const std::uint32_t i : corners)
            if (isStale[i]) mesh.normals[i] += byArea;
    });

    for (const std::uint32_t i : stale) {
        // Areas on a fine unit sphere are too small for `Normalized`.
        Vector3& normal = mesh.normals[i];
        if (const float length = normal.Length(); length > 0) normal /= length;
        Vector4& tangent = mesh.tangents[i];
        tangent = Vector4::From(ProjectOnPlane(tangent.Xyz(), normal).Normalized(), tangent.w);
    }
    MendSeams(mesh, staleSeams);
    mesh.MarkChanged(Mesh::Normals);
    mesh.MarkChanged(Mesh::Tangents);
}

} // namespace pelmora
