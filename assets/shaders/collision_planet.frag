// A planet of the collision stage: its map under the Sun, which a contact and a heating shell set glowing.
#pragma default _MainTex 1
#pragma default _Color 1 1 1 1
#pragma default _Brightness 3
#include "collision/heat.glsl"
#include "lib/noise.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec3 normal = normalize(v_Normal);
    vec3 albedo = texture(_MainTex, v_Uv).rgb * _Color.rgb;
    vec4 churn = Noise(v_Uv * vec2(8.0, 4.0) + 0.01 * u_Time);
    float veins = 1.0 - saturate(4.0 * abs(churn.g + 0.4 * churn.a - 0.7));
    float shell = ShellHeat();
    float contact = ContactHeat(v_LocalPosition);
    float heat = max(shell * (0.55 + 0.45 * veins), contact * (0.6 + 0.4 * churn.r));
    vec3 lit = albedo * Sunlight(normal) * (1.0 - 0.8 * heat);
    o_Color = vec4(lit + Incandescence(0.25 + 0.75 * heat) * heat, 1.0);
}
