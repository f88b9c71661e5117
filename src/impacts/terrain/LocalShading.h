#pragma once

#include "core/planet/Seams.h"

#include <span>

namespace pelmora {

/// Brings the normals and tangents round the moved vertices up to date, to the normals that recalculating the whole
/// mesh and mending its seams would give, in a small part of the time.
void ReshadeAround(Mesh& mesh, std::span<const std::uint32_t> moved, const std::vector<Seam>& seams);

} // namespace pelmora
