#pragma vertex decal
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform sampler2D _HeightMap;
uniform float _SeaLevel;  // In the height map's values.
uniform float _Radius;    // As a share of the patch.
uniform float _Intensity;

in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec3 d = normalize(v_LocalPosition);
    float ground = textureLod(_HeightMap, vec2(atan(d.z, d.x) / (2.0 * PI), asin(d.y) / PI) + 0.5, 0.0).a;
    float sea = smoothstep(0.002, -0.002, ground - _SeaLevel);

    vec4 noise = Noise(v_Uv * 0.8);
    float r = length(v_Uv) / _Radius + (noise.r - 0.5) * 0.14;
    float crest = smoothstep(1.0, 0.93, r) * smoothstep(0.62, 1.0, r);
    float lace = saturate(1.0 - abs(noise.g - 0.5) * 9.0) * smoothstep(1.0, 0.8, r);
    float foam = saturate((crest * (0.3 + 1.3 * noise.b) + lace * 0.4) * _Intensity) * sea;
    o_Color = vec4(vec3(0.8, 0.9, 0.95) * (Sunlight(normalize(v_Normal)) + 0.06) * foam, foam);
}
