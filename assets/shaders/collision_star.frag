// The Sun as a collision target: a boiling surface, darker at its limb, that a contact makes flare.
#include "collision/heat.glsl"
#include "lib/noise.glsl"

in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec4 cells = SphereNoise(direction, 7.0);
    vec4 churn = Noise(v_Uv * vec2(14.0, 7.0) + 0.01 * u_Time);
    float granules = 0.6 + 0.25 * cells.r + 0.15 * churn.g;
    float facing = saturate(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    float limb = 0.45 + 0.55 * pow(facing, 0.5);
    float flare = ContactHeat(v_LocalPosition);
    o_Color = vec4(vec3(2.6, 1.55, 0.62) * granules * granules * limb + vec3(12.0, 8.0, 4.0) * flare, 1.0);
}
