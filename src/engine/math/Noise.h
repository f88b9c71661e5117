#pragma once

#include "engine/math/Vector.h"

namespace pelmora {

/// Perlin noise in 0..1, with features about one unit across.
float PerlinNoise(float x, float y);
float PerlinNoise(Vector3 point);

} // namespace pelmora
