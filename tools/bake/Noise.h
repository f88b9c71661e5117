#pragma once

#include "Maths.h"

namespace pelmora::bake {

/// Octaves of gradient noise, each twice as fine and `gain` times as strong as the last. Mostly within -0.6 to 0.6.
float Fbm(vec3 point, int octaves, int seed, float gain = 0.5f);

/// Three independent values of Fbm, to push a point about with.
vec3 FbmVector(vec3 point, int octaves, int seed);

/// Fbm that repeats over the unit square; `cells` is a power of two.
float TilingFbm(vec2 uv, int cells, int octaves, int seed);

} // namespace pelmora::bake
