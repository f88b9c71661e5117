#pragma default _Temperature 15
#pragma default _FreezeLatDeg 90
#include "planet/place.glsl"

uniform float _Temperature; // In degrees Celsius.
uniform float _IceBlend;
uniform float _FreezeLatDeg;
uniform float _FreezeAltKm;
uniform float _NoiseScale;
uniform float _IceSmoothness;
uniform vec3 _IceTint;

const vec3 ROCK = vec3(0.17, 0.14, 0.11);

// How much of today's polar ice is gone.
float Thaw() {
    return smoothstep(18.0, 34.0, _Temperature);
}

// The overlay that spreads from the poles, with a ragged edge that runs ahead over high ground.
float Overlay(Place place) {
    float kilometres = (place.height - 0.575) * 18.3;
    float ragged = _NoiseScale * (9.0 * place.broad.r + 5.0 * place.broad.b + 2.5 * place.broad.a + place.fine.b);
    float lead = 8.0 * saturate(kilometres - _FreezeAltKm + 1.0) + 16.0 * saturate(1.0 - _FreezeLatDeg / 25.0);
    return saturate((place.latitude + ragged + lead - _FreezeLatDeg) * 0.4) * saturate(_IceBlend * 2.5);
}

// The overlay is ice while its tint is cold, and parched earth once that is warm.
float Parching() {
    return step(_IceTint.b + 0.1, _IceTint.r);
}

// `photograph` has the lasting snow in its alpha.
vec3 Ground(Place place, vec4 photograph, float overlay) {
    float snow = max(photograph.a, smoothstep(0.3, 0.6, photograph.b) * step(58.0, place.latitude));
    vec3 ground = mix(photograph.rgb, ROCK * (0.1 + place.height), snow * Thaw());
    float shade = sqrt(Luma(ground));
    ground *= 1.0 + 1.1 * saturate(1.0 - 2.2 * shade); // The photograph's forests are too dark to show their relief.

    vec3 parched = mix(Linear(_IceTint), vec3(0.6, 0.33, 0.1), 0.2 + 0.7 * shade) * (0.22 + 0.85 * shade);
    float land = smoothstep(TODAYS_SEA - 0.03, TODAYS_SEA, place.height);
    vec3 saltFlat = photograph.rgb * vec3(1.9, 1.7, 1.35);
    ground = mix(ground, mix(saltFlat, parched, 0.92 * land), overlay * Parching());
    vec3 snowfield = Linear(_IceTint) * (0.5 + 0.65 * shade);
    return mix(ground, snowfield, overlay * (1.0 - Parching()) * 0.96);
}

// Pack ice: the polar caps of today, and what the overlay adds.
Surface Freeze(Surface sea, Place place, float overlay) {
    float edge = (place.direction.y > 0.0 ? 77.0 : 69.0) + 30.0 * Thaw();
    float ragged = 9.0 * (0.2 - place.depth) + 7.0 * place.direction.z + 1.2 * place.fine.r + place.fine.b;
    float ice = max(saturate((place.latitude + ragged - edge) * 0.8), overlay * (1.0 - Parching()));
    float leads = saturate(1.0 - 30.0 * abs(place.broad.g + 0.25 * place.broad.a + 0.04 * place.fine.b));
    vec3 floes = mix(vec3(0.2, 0.38, 0.58), vec3(0.68, 0.76, 0.84), saturate(0.7 + 0.5 * place.fine.g + overlay * (1.2 * place.broad.b - 0.5 * leads - 0.6 * place.depth)));
    return Surface(mix(sea.albedo, floes, ice), mix(sea.normal, place.up, ice),
                   mix(sea.gloss, 0.4 * _IceSmoothness, ice));
}
