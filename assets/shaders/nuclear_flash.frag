// The glare of a nuclear burst: blinding white for an instant, then a shrinking orange glow.
#include "lib/noise.glsl"

in vec2 v_Uv;
in vec4 v_Color; // Its fade, its progress and its strength.

void main() {
    vec2 p = v_Uv * 2.0 - 1.0;
    float r = max(length(p), 1e-3);
    float edge = saturate(1.0 - r);
    float instant = exp(-v_Color.g * 9.0);

    float rays = textureLod(u_Noise, p / r * 0.17, 0.0).a;
    float core = exp(-r * r * mix(260.0, 45.0, instant));
    float halo = edge * edge * (0.04 + 0.25 * rays * rays * instant) / (0.04 + r);
    float streak = edge * exp(-abs(p.y) * 70.0) * instant;

    vec3 tint = mix(vec3(1.0, 0.3, 0.06), vec3(1.0, 0.85, 0.65), instant);
    vec3 light = tint * (core * (2.5 + 22.0 * instant) + halo * (1.0 + 5.0 * instant)) + vec3(1.6, 2.0, 3.0) * streak;
    o_Color = vec4(light * v_Color.r * v_Color.r * (1.0 + v_Color.b), 1.0);
}
