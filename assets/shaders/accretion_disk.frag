// The disk of gas round a black hole: white-hot inside and red at its rim, in streaks that wind in as they turn, and
// brighter on the side that comes toward the eye. The gas is thick: what it has torn from a planet and pressed into its
// plane shows through it only dimly, as the rock lost in its streaks.
#include "lib/noise.glsl"

in vec3 v_WorldPosition;
in vec2 v_Uv; // x from the inner edge (0) to the outer (1), y once round.

void main() {
    float out01 = v_Uv.x;
    float radius = mix(1.0, 5.0, out01); // In inner radii.
    float angle = 2.0 * PI * v_Uv.y;
    // Kepler's law: the inside turns fastest, which winds the streaks into spirals.
    float turned = angle - 0.9 * u_Time / (radius * sqrt(radius)) + 1.8 * log(radius);
    vec4 gas = Noise(vec2(3.0 * turned / (2.0 * PI), 0.8 * radius));
    vec4 fine = Noise(vec2(9.0 * turned / (2.0 * PI), 2.6 * radius + 0.3));
    float streaks = saturate(0.55 + 1.1 * (gas.r - 0.5) + 0.6 * (fine.g - 0.5));

    float heat = pow(1.0 - out01, 1.7);
    vec3 color = mix(vec3(0.9, 0.22, 0.05), vec3(1.0, 0.72, 0.42), heat);
    color = mix(color, vec3(0.85, 0.9, 1.0), heat * heat * 0.6);

    vec3 center = u_Model[3].xyz;
    vec3 axis = normalize(mat3(u_Model) * vec3(0.0, 1.0, 0.0));
    vec3 along = normalize(cross(axis, v_WorldPosition - center));
    float beaming = 1.0 + 0.65 * dot(along, normalize(u_CameraPosition - v_WorldPosition));

    float edges = smoothstep(0.0, 0.05, out01) * smoothstep(1.0, 0.45, out01);
    float light = (0.2 + 2.2 * heat) * streaks * edges * beaming;
    float thickness = edges * (0.55 + 0.4 * streaks) * (0.35 + 0.65 * heat);
    o_Color = vec4(color * light, saturate(thickness));
}
