#pragma once

#include "Sources.h"

namespace pelmora::bake {

/// Where each city of the table lies on a map of the Earth.
std::vector<vec2> CityMapPoints(const Sources& sources);

} // namespace pelmora::bake
