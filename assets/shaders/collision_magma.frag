// The molten shell of a body that has burst: churning rock that heats from dull red to white as it squashes.
#pragma default _Brightness 3
#include "collision/heat.glsl"
#include "lib/noise.glsl"

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec4 churn = Noise(v_Uv * vec2(6.0, 3.0) + 0.02 * u_Time);
    float veins = 1.0 - saturate(5.0 * abs(churn.g + 0.4 * churn.a - 0.7));
    float facing = abs(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    float heat = 0.25 + 0.25 * churn.r + 0.25 * veins * veins + 0.1 * facing;
    o_Color = vec4(Incandescence(mix(heat, 1.0, 0.7 * ShellHeat())), 1.0);
}
