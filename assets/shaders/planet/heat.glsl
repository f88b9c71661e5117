#include "lib/lighting.glsl"
#include "planet/place.glsl"

uniform sampler2D _LavaMask;
uniform float _WaterEmission; // 0 at 600 °C and 1 from 2000 °C.
uniform float _EmissionStrength;

// The web of cracks through which hot rock shows first.
float Cracks(Place place) {
    vec3 lines = abs(place.broad.gba + 0.1 * place.fine.gbg + 0.2 * place.broad.abg);
    vec3 near = saturate(1.0 - lines * vec3(11.0, 9.0, 8.0));
    near *= near;
    return max(near.x, max(0.75 * near.y, 0.45 * near.z)) * saturate(0.8 + 1.8 * place.broad.r);
}

// How far the ground has gone towards melting, in 0..1: by the climate, by impacts and by a black hole's tides.
float Melt(Place place, vec2 uv, vec2 damage) {
    float climate = sqrt(_WaterEmission) * (0.62 - 0.45 * place.height);
    float impacts = 0.8 * saturate(textureLod(_LavaMask, uv, 0.0).r) + 0.3 * damage.x * damage.x;
    float tides = damage.y * sqrt(saturate(_EmissionStrength / 50.0));
    return saturate(max(climate, max(impacts, tides)));
}

// The cracks glow first, and then the crust between them gives way.
vec3 MeltGlow(Place place, float melt) {
    float crust = smoothstep(0.25, 1.0, melt * (1.0 + 1.1 * place.broad.b + 0.5 * place.broad.a));
    float heat = Cracks(place) * sqrt(melt) * (0.8 - 0.45 * crust) + crust * (0.5 + 0.3 * place.broad.r);
    return Incandescence(heat * (1.0 + 0.35 * place.fine.a));
}
