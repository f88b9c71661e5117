#pragma once

#include "engine/render/Mesh.h"

namespace pelmora {

/// One closed piece of a globe of radius 1.
struct Shard {
    /// Centred on the pivot. The outer surface has the globe's normals and `PolarUv`. `extras` hold where a vertex lay
    /// in the whole globe (xyz), and 1 on the broken faces or 0 on the outer surface (w).
    MeshPtr mesh;
    Vector3 pivot; ///< Where the piece stands in the whole globe.
    float radius = 0; ///< Of the ball round the pivot that holds it.
};

/// Cuts a globe of radius 1 into `count` pieces (20 to 300), which look like the whole globe while each stands at its
/// pivot. They reach about `depth` below the surface. Each cut is made once and then shared, so copy a mesh to change
/// it.
const std::vector<Shard>& SphereShards(int count, float depth = 0.35f);

} // namespace pelmora
