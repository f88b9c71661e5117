// A loose piece of a planet: its outer face is the planet's map, its broken faces are rock that glows deeper down.
#pragma default _MainTex 1
#pragma default _Color 1 1 1 1
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Extra;

void main() {
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    float broken = v_Extra.w;
    float depth = 1.0 - length(v_Extra.xyz); // How far below the surface this point of the piece lay.
    vec4 grain = Noise(v_Extra.xz * 9.0 + v_Extra.y * 5.0);
    vec3 outer = texture(_MainTex, v_Uv).rgb * _Color.rgb;
    vec3 rock = mix(vec3(0.16, 0.13, 0.11), vec3(0.33, 0.27, 0.22), grain.r);
    vec3 albedo = mix(outer, rock, broken);
    float glow = broken * smoothstep(0.05, 0.3, depth) * (0.55 + 0.45 * grain.g);
    o_Color = vec4(albedo * Sunlight(normal) * (1.0 - 0.6 * glow) + Incandescence(0.35 + 0.4 * glow) * glow, 1.0);
}
