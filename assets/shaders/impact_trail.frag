// A ragged band of sunlit dust, or a streak of fire when its colour is brighter than 1. Premultiplied.
#include "lib/ejecta.glsl"
#include "lib/noise.glsl"

in vec3 v_WorldPosition;
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    float across = v_Uv.y * 2.0 - 1.0;
    float core = saturate(1.0 - across * across);
    vec4 noise = Noise(vec2(v_Uv.x * 3.0, v_Uv.y * 0.03)) - 0.5;
    noise *= 1.0 - 0.8 * Fieriness(v_Color.rgb);
    float cover = saturate(core * (core + 2.2 * noise.g + 1.4 * noise.b - 0.25)) * v_Color.a;
    vec3 dust = v_Color.rgb * (u_SunColor * Daylight(v_WorldPosition) + 2.0 * u_Ambient);
    o_Color = mix(vec4(dust, 1.0), vec4(v_Color.rgb, 0.2), Fieriness(v_Color.rgb)) * cover;
}
