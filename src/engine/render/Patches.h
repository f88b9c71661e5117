#pragma once

#include "engine/render/Mesh.h"

#include <span>

namespace pelmora {

/// Where one of a mesh's patches lies and which ways its triangles face, in the mesh's own space.
struct PatchCone {
    std::uint32_t first = 0, end = 0; ///< Its part of the indices.
    Vector3 axis; ///< The mean of its triangles' front sides; zero when they have none.
    float spread = 0; ///< The widest angle between that and a triangle's front side, in radians.
    Vector3 centre; ///< The ball that holds its corners.
    float radius = 0;
};

/// A triangle's front is the side from which its corners run clockwise, the side of Cross(b - a, c - a).
std::vector<PatchCone> PatchCones(const Mesh& mesh);

/// The runs of indices that hold every triangle whose front an eye at `eye` (in the mesh's space) may see, with
/// neighbouring patches joined.
std::vector<Mesh::Range> FacingRuns(std::span<const PatchCone> cones, Vector3 eye);

} // namespace pelmora
