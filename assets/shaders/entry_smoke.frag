#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Extra;

void main() {
    vec2 fromCenter = v_Uv * 2.0 - 1.0;
    float life = v_Extra.x;
    vec4 noise = Noise(v_Uv * 0.3 + v_Extra.y);
    float puff = saturate((1.0 - dot(fromCenter, fromCenter)) * (noise.r * 2.2 - 0.25) - life * 0.2);
    float alpha = puff * puff * v_Color.a * smoothstep(0.0, 0.08, life) * (1.0 - life) * 0.8;
    vec3 ash = vec3(0.2, 0.18, 0.17) * (0.3 + 1.2 * noise.g);
    vec3 embers = Incandescence(saturate(0.75 - life * 2.4) * (0.4 + noise.b));
    o_Color = vec4((ash + embers) * alpha, alpha);
}
