#pragma once

#include "Sources.h"

// `land` is a LandField, and all the maps here have its size.
namespace pelmora::bake {

/// The measured elevation in metres. Its coast is too rough to use as it is.
Field ReadElevation(const Sources& sources, int width, int height);

/// The height map, in the units of the planet's water level, with today's level lying exactly on the coast.
Field HeightMap(const Field& elevation, const Field& land);

/// How steeply the ground rises to the east and to the north, exaggerated for shading; 0.5 is flat.
Raster<vec2> SlopeMap(const Sources& sources, const Field& elevation, const Field& land);

} // namespace pelmora::bake
