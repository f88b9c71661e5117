// A molten body's halo, or the fireball of an impact: brightest where the shell is seen edge on, or at its heart.
#pragma default _Color 1 1 1 1
#include "lib/noise.glsl"

uniform vec4 _Color;

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    float facing = abs(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    float rim = pow(1.0 - facing, 2.5);
    float flicker = 0.75 + 0.25 * Noise(v_Uv * vec2(10.0, 5.0) + 0.05 * u_Time).r;
    o_Color = vec4(_Color.rgb * _Color.a * rim * flicker, 1.0);
}
