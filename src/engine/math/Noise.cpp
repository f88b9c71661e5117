/*
 * Shifts and scales glm's Perlin noise from about -1..1 to 0..1 and clamps what oversteps the
 * ends.
 */
#include "engine/math/Noise.h"

#include <glm/gtc/noise.hpp>

namespace pelmora {

float PerlinNoise(float x, float y) {
    return Clamp01(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f);
}

float PerlinNoise(Vector3 point) {
    return Clamp01(glm::perlin(glm::vec3(point.x, point.y, point.z)) * 0.5f + 0.5f);
}

} // namespace pelmora
