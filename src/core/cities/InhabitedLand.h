#pragma once

#include "core/cities/Casualties.h"
#include "core/math/Vector3d.h"

#include <functional>

namespace pelmora {

/// Whether people can live in a direction from the planet's centre, in its own frame: on land, not at sea.
using LandTest = std::function<bool(Vector3)>;

/// The share of all the inhabited land that lies under a damage profile around `centre`, each place weighed by the
/// damage that it takes: 0 where no land is in reach, 1 where the fatal zone takes in the whole globe. Distances are
/// measured on the sphere of the city table, and the land is sampled in rings around `centre`.
double DamagedLandShare(Vector3d centre, const DamageProfile& profile, const LandTest& isLand);

} // namespace pelmora
