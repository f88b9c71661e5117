// On a ribbon that runs back from the body. The vertex alpha is the heat.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec2 v_Uv;
in vec4 v_Color;

void main() {
    float along = v_Uv.x;
    float across = v_Uv.y * 2.0 - 1.0;
    vec4 billows = Noise(vec2(along * 0.6 - u_Time * 0.8, across * 0.13));
    float streaks = Noise(vec2(along * 0.35 - u_Time * 1.1, across * 0.45 + billows.g * 0.15)).r;

    float bent = across + (billows.b - 0.5) * along * 1.6;
    float body = saturate(1.0 - bent * bent * (1.3 + along)) * saturate(4.0 - 4.0 * abs(across));
    float heat = body * (1.0 - along) * (0.35 + streaks * 0.9 + billows.r * 0.5) * (0.55 + 0.45 * v_Color.a);
    float fade = smoothstep(0.0, 0.1, along) * saturate(v_Color.a * 2.0);
    o_Color = vec4(Incandescence(min(heat, 1.1)), saturate(heat * 1.2)) * fade;
}
