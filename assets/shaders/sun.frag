#include "lib/noise.glsl"

in vec2 v_Offset;

void main() {
    float away = max(length(v_Offset), 1e-3);
    float disc = smoothstep(1.08, 0.92, away);
    float rays = textureLod(u_Noise, v_Offset / away * 0.11, 0.0).a;
    float fade = saturate(1.0 - away / 22.0);
    float glare = fade * fade * (1.3 / (0.3 + away * away) + 0.13 * rays * rays / (1.0 + 0.5 * away));
    o_Color = vec4(u_SunColor * (vec3(40.0, 37.0, 32.0) * disc + vec3(1.0, 0.82, 0.6) * glare), 1.0);
}
