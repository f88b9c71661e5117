#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform float _Heat;
uniform vec3 _Heading;

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec4 coarse = SphereNoise(direction, 0.16);
    vec4 grain = SphereNoise(direction, 0.6);
    vec3 normal = normalize(normalize(v_Normal) + (grain.xyz - 0.5) * 0.6);

    vec3 albedo = mix(vec3(0.07, 0.062, 0.058), vec3(0.24, 0.2, 0.165), saturate(coarse.r * 1.6 + grain.a - 0.8));
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec3 light = Sunlight(normal) + 0.14 * max(dot(normal, toEye), 0.0);

    // The leading face melts; behind it, the heat shows only in the cracks and round the edge.
    float leading = dot(normal, _Heading) * 0.5 + 0.5;
    float edge = 1.0 - saturate(dot(normal, toEye));
    float crack = saturate(1.0 - abs(coarse.g - 0.5) * 30.0) * smoothstep(0.42, 0.6, coarse.b);
    float heat = _Heat * (leading * 0.95 + edge * edge * 0.55 + crack * 0.55 - 0.14);
    o_Color = vec4(albedo * light + Incandescence(saturate(heat)), 1.0);
}
