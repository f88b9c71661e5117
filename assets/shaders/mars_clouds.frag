// Wisps of water ice over each hemisphere of Mars, and the dust that impacts raise. Premultiplied.
#include "lib/noise.glsl"

uniform sampler2D _Noise;
uniform sampler2D _Pattern;
uniform vec3 _Cloud; // The north's ice, the south's, and the dust.
uniform float _Drift; // In turns.

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 up = normalize(v_Normal);
    vec4 noise = texture(_Noise, GlobeToPlane(direction) * 0.7 + _Drift) - 0.5;
    float pattern = texture(_Pattern, v_Uv + vec2(_Drift, 0.0) + 0.012 * noise.gb).r;

    // The ice gathers round the poles that it came from.
    float water = mix(_Cloud.y, _Cloud.x, smoothstep(-0.25, 0.25, direction.y));
    float ice = saturate(1.5 * sqrt(water) * mix(0.3, 1.0, abs(direction.y)) * pattern * (0.45 + 1.6 * noise.b + noise.a));
    float dust = saturate(_Cloud.z * (0.12 + 1.5 * noise.r + 0.7 * noise.g + 0.3 * noise.b));

    vec3 light = u_SunColor * 0.8 * smoothstep(-0.2, 0.9, dot(up, u_SunDirection)) + vec3(0.034, 0.042, 0.066);
    vec4 veil = vec4(vec3(0.42, 0.22, 0.11) * (1.0 + 0.6 * noise.b) * light, 1.0) * dust * 0.8;
    veil = mix(veil, vec4(vec3(0.95, 1.05, 1.2) * light, 1.0), ice * ice * 0.8);
    o_Color = veil * smoothstep(0.0, 0.2, dot(up, normalize(u_CameraPosition - v_WorldPosition)));
}
