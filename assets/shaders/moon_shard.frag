// A piece of the Moon: the map on its outer face, and raw grey rock, a little warm deep down, where it broke.
#pragma default _MainTex 1
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform sampler2D _MainTex;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Extra;

void main() {
    vec3 normal = normalize(v_Normal);
    float broken = v_Extra.w;
    vec3 globe = v_Extra.xyz;
    vec4 grain = SphereNoise(normalize(globe + 0.001), 1.4);

    vec3 surface = texture(_MainTex, v_Uv).rgb;
    vec3 rock = mix(vec3(0.11, 0.105, 0.1), vec3(0.3, 0.28, 0.26), grain.r);
    vec3 albedo = mix(surface, rock, broken);
    // Light grazes the broken faces from every side, so give them a little of their own.
    vec3 light = Sunlight(normal) + broken * 0.08;
    float depth = saturate(1.0 - length(globe)) * broken;
    o_Color = vec4(albedo * light + Incandescence(saturate(depth * 2.2 + grain.g * 0.2 - 0.25)) * 0.6, 1.0);
}
