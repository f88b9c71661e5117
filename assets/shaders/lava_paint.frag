// Fades a mask of the globe and paints the live rings into it. A radius of 0.5 reaches the far side.
#pragma vertex blit
#include "lib/noise.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Impact[32]; // Centre, radius and age.
uniform int _Count;
uniform float _Feather;
uniform float _RingThickness; // 0 fills the ring.
uniform float _AdditiveStrength;
uniform float _GlobalDecay;

in vec2 v_Uv;

const float CRUST = 0.6;

vec3 Direction(vec2 uv) {
    vec2 angles = (uv - 0.5) * vec2(2.0 * PI, PI);
    return vec3(cos(angles.y) * cos(angles.x), sin(angles.y), cos(angles.y) * sin(angles.x));
}

void main() {
    float mask = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).r * (1.0 - _GlobalDecay);
    float fresh = 0.0;
    float covered = 0.0;
    for (int i = 0; i < _Count; ++i) {
        // In the loop, since most passes only fade and have no ring.
        vec3 direction = Direction(v_Uv);
        float lag = 1.0 + (SphereNoise(direction, 0.35).r - 0.5) * 0.55; // Lava runs in tongues, not in a circle.
        float away = acos(clamp(dot(direction, Direction(_Impact[i].xy)), -1.0, 1.0)) / (2.0 * PI);
        float inside = _Impact[i].z - away * mix(lag, 1.0, away * 2.0);
        if (_RingThickness > 0.0) inside = min(inside, _RingThickness - inside);
        // The front is hottest, and a crust forms behind it.
        float cover = saturate(inside / max(_Feather, 1e-5));
        fresh = max(fresh, cover * (CRUST + (1.0 - CRUST) * exp(-30.0 * max(inside - _Feather, 0.0))));
        covered = max(covered, cover);
    }
    o_Color = vec4(max(covered < 1.0 ? mask : 0.0, fresh * _AdditiveStrength), 0.0, 0.0, 1.0);
}
