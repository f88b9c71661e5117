// A planet of the collision stage: its map under the Sun, which a contact and a heating shell set glowing. A giant's
// deep air carries the daylight a little way past its terminator, and one storm on a map may be given back the colour
// that the map's grading took from it.
#pragma default _MainTex 1
#pragma default _Color 1 1 1 1
#pragma default _Brightness 3
#include "collision/heat.glsl"
#include "lib/noise.glsl"

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _Twilight; // How far below the horizon, as the sine of the Sun's depth, the daylight fades out.
uniform vec4 _Storm;     // Centre (u, v) and half-size (u, v) on the map of the storm to tint; none while zero.
uniform vec3 _StormColor; // What the storm's part of the map is multiplied by.

in vec3 v_WorldPosition;
in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec2 v_Uv;

// The Sun's light on ground where it stands that high: plain Lambert above the twilight, and below it a curve that
// leaves the Lambert line with the same slope and meets the dark with none, so that no hard edge shows.
float Daylight(float height, float twilight) {
    if (twilight <= 0.0) return max(height, 0.0);
    float into = clamp(height + twilight, 0.0, 2.0 * twilight);
    return height > twilight ? height : into * into / (4.0 * twilight);
}

float StormShare(vec2 uv) {
    if (_Storm.z <= 0.0) return 0.0;
    float away = length((uv - _Storm.xy) / _Storm.zw);
    return smoothstep(1.0, 0.55, away);
}

void main() {
    vec3 normal = normalize(v_Normal);
    vec3 albedo = texture(_MainTex, v_Uv).rgb * _Color.rgb;
    albedo = mix(albedo, albedo * _StormColor, StormShare(v_Uv));
    vec4 churn = Noise(v_Uv * vec2(8.0, 4.0) + 0.01 * u_Time);
    float veins = 1.0 - saturate(4.0 * abs(churn.g + 0.4 * churn.a - 0.7));
    float shell = ShellHeat();
    float contact = ContactHeat(v_LocalPosition);
    float heat = max(shell * (0.55 + 0.45 * veins), contact * (0.6 + 0.4 * churn.r));
    vec3 light = u_SunColor * Daylight(dot(normal, u_SunDirection), _Twilight) + u_Ambient;
    vec3 lit = albedo * light * (1.0 - 0.8 * heat);
    o_Color = vec4(lit + Incandescence(0.25 + 0.75 * heat) * heat, 1.0);
}
