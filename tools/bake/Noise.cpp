/*
 * Sums octaves of seeded Perlin noise, either over open space or, in TilingFbm, over a unit square
 * whose opposite edges match.
 */
#include "Noise.h"

#include <stb_perlin.h>

namespace pelmora::bake {

float Fbm(vec3 point, int octaves, int seed, float gain) {
    float sum = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += strength * stb_perlin_noise3_seed(point.x, point.y, point.z, 0, 0, 0, seed * 13 + octave);
        // Turning each octave keeps the lattices from lining up.
        point = 2.03f * vec3(dot(point, vec3(0, 0.8f, 0.6f)), dot(point, vec3(-0.8f, 0.36f, -0.48f)),
                             dot(point, vec3(-0.6f, -0.48f, 0.64f)));
        strength *= gain;
    }
    return sum;
}

vec3 FbmVector(vec3 point, int octaves, int seed) {
    return {Fbm(point, octaves, seed), Fbm(point + 17.3f, octaves, seed + 1), Fbm(point - 9.1f, octaves, seed + 2)};
}

float TilingFbm(vec2 uv, int cells, int octaves, int seed) {
    float sum = 0, strength = 1;
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength /= 2) {
        const vec2 point = uv * float(cells) + 0.37f * float(octave + seed);
        // The wrap equals this octave's cell count, so uv 0 and 1 land on equivalent lattice
        // places. The library needs a power of two there, which doubling preserves, and the shift
        // moves both edges alike.
        sum += strength * stb_perlin_noise3_seed(point.x, point.y, 0.43f, cells, cells, 0, seed * 13 + octave);
    }
    return sum;
}

} // namespace pelmora::bake
