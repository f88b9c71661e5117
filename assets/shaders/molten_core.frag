// PRESSED: a black hole presses the core into its disk.
#pragma keywords PRESSED
#include "lib/lighting.glsl"
#include "lib/noise.glsl"
#include "lib/pressed_rock.glsl"

in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    // By the map and not by the position, so that the pattern stretches with the mesh.
    vec4 churn = Noise(v_Uv * vec2(6.0, 3.0) + 0.004 * u_Time);
    float veins = 1.0 - saturate(5.0 * abs(churn.g + 0.4 * churn.a - 0.7));
    float facing = abs(dot(normalize(v_Normal), normalize(u_CameraPosition - v_WorldPosition)));
    vec3 color = Incandescence(0.2 + 0.25 * churn.r + 0.25 * veins * veins + 0.15 * facing);
    // Pressed into a black hole's disk, it looks as the crust pressed there does, so that neither shows through the
    // other in stripes.
#ifdef PRESSED
    color = mix(color, PressedRock(v_WorldPosition), PressedShare(v_WorldPosition));
#endif
    o_Color = vec4(color, 1.0);
}
