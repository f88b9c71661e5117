#pragma once

#include "engine/render/Mesh.h"

namespace pelmora {

/// Vertices whose positions are equal bit for bit, such as the two sides of the date line.
using Seam = std::vector<std::uint32_t>;

/// Found once for each source mesh, and kept for as long as that lives.
const std::vector<Seam>& SeamsOf(const MeshPtr& source);

/// Gives the vertices of each seam the mean of their normals and of their tangents, so that no crease shows.
void MendSeams(Mesh& mesh, const std::vector<Seam>& seams);

} // namespace pelmora
