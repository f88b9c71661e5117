#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace pelmora {

/// The "planet" shader with the Earth's maps, as it looks today.
MaterialPtr EarthMaterial();
MaterialPtr MoltenCoreMaterial();

/// Gives the Earth its children "Clouds" and "Atmosphere". The clouds shade `ground`.
void AddCloudsAndAir(Node& earth, const MaterialPtr& ground);

} // namespace pelmora
