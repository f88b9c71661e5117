#pragma default _WaterLevel 0.5585
#pragma default _ShallowColor 0 0.98 1 1
#pragma default _DeepColor 0 0.35 0.765 1
#include "planet/place.glsl"

uniform float _WaterLevel;
uniform float _CentrifugalStrength;
uniform vec3 _ShallowColor;
uniform vec3 _DeepColor;

uniform float _HasWave;
uniform vec3 _WaveCenter;
uniform vec4 _WaveParams; // Seconds, speed, frequency, amplitude.
uniform float _WaveDecay;
uniform float _WaveScale;

// A planet that has lost its water has none to heap up at the equator.
float WaterLevel(float cosLatitude) {
    return _WaterLevel > 0.0 ? _WaterLevel + _CentrifugalStrength * (cosLatitude - 0.5) * 0.1 : -1.0;
}

// The rings of a tsunami: the water's slope away from their centre, and the foam on their crests.
vec2 RingWave(Place place) {
    float reach = 0.14 + 0.75 * sqrt(saturate(_WaveScale / 100.0));
    float away = distance(place.direction, _WaveCenter) / reach;
    float front = 1.0 - exp(-0.3 * _WaveParams.x * _WaveParams.y);
    float behind = (front - away + 0.035 * place.broad.b) * _WaveParams.z * 1.6;
    float strength = _HasWave * sqrt(saturate(_WaveParams.w * 200.0)) * saturate(behind * 12.0) *
                     exp(-0.55 * max(behind, 0.0) - _WaveDecay * away) * saturate(away * 12.0);
    float phase = fract(behind);
    float crest = saturate(phase * 10.0) * (1.0 - phase) * (1.0 - phase);
    return strength * vec2(abs(4.0 * phase - 2.0) - 1.0, crest * crest * (1.3 + 1.5 * place.broad.a + place.fine.b));
}

Surface Sea(Place place, vec3 bed, vec2 wave) {
    // Open water gives back a small part of the light; as its colour pales towards ice, it gives back most.
    float frozen = smoothstep(0.25, 0.62, _DeepColor.r);
    vec3 deep = Linear(_DeepColor) * mix(vec3(0.1, 0.1, 0.08), vec3(0.7), frozen) + vec3(0.002, 0.002, 0.0);
    vec3 shallow = Linear(_ShallowColor) * mix(0.085, 0.7, frozen) + 0.05 * bed;
    float shelf = 1.0 / (1.0 + 14.0 * place.depth);
    vec3 albedo = mix(deep * (0.75 + 0.9 * shelf), shallow, exp(-170.0 * max(place.depth, 0.0)) * 0.8);

    vec3 outward = normalize(mat3(u_Model) * (place.direction - _WaveCenter) + 1e-6);
    vec3 ripple = place.east * place.fine.a + place.north * place.fine.b;
    return Surface(mix(albedo, vec3(0.8, 0.9, 0.95), saturate(wave.y)),
                   normalize(place.up + 0.05 * ripple + 0.3 * wave.x * outward), 1.0 - frozen);
}

// The sea's own colours, as a cast on the glow of a sea of lava.
vec3 LavaTint(Place place) {
    return 0.8 + 0.5 * Linear(mix(_ShallowColor, _DeepColor, saturate(8.0 * place.depth)));
}

// The Sun's image on rough water.
float Glint(vec3 normal, vec3 toEye) {
    vec3 halfway = normalize(toEye + u_SunDirection);
    float aligned = dot(normal, halfway);
    const float roughness = 0.018;
    float spread = 1.0 - aligned * aligned * (1.0 - roughness);
    float grazing = 1.0 - saturate(dot(toEye, halfway));
    float fresnel = 0.024 + 0.6 * grazing * grazing * grazing * grazing * grazing;
    return fresnel * roughness / (4.0 * spread * spread * max(dot(normal, toEye), 0.25));
}
