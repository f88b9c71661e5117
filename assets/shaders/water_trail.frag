// The stream that the air tears from a falling ball of water: a column of water lit as one, deep blue through its
// middle, bright on the side that faces the Sun and glinting along it, broken into spray at its edges and toward its
// tail. It grows out of the ball instead of cutting across it.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform vec4 _Ball; // Its centre in the world and its radius; nothing while unset.

in vec3 v_WorldPosition;
in vec3 v_Normal; // Towards the eye.
in vec4 v_Tangent; // Across, the way that v grows.
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    vec3 toEye = normalize(v_Normal);
    // Round, as a column of water is: its normal turns from the eye toward either edge.
    float side = 2.0 * v_Uv.y - 1.0;
    float facing = sqrt(saturate(1.0 - side * side));
    vec3 normal = normalize(normalize(v_Tangent.xyz) * side + toEye * facing);

    // Streaks of spray that the fall draws out along it, at its edges first and more of them toward its tail.
    vec4 grain = Noise(vec2(v_Uv.y * 7.0, v_Uv.x * 2.5 - 0.5 * u_Time));
    float spray = smoothstep(0.6, 0.95, 0.55 * grain.r + 0.3 * grain.g + 0.45 * (1.0 - facing) + 0.35 * v_Uv.x);

    float sun = dot(normal, u_SunDirection);
    float lit = max(sun, 0.0);
    vec3 water = mix(vec3(0.012, 0.06, 0.15), vec3(0.05, 0.2, 0.34), 1.0 - facing);
    vec3 body = water * (u_SunColor * (0.12 + 0.88 * lit) + 1.5 * u_Ambient);
    vec3 white = vec3(0.72, 0.8, 0.86) * (u_SunColor * (0.3 + 0.7 * lit) + 1.5 * u_Ambient);
    vec3 halfway = normalize(toEye + u_SunDirection);
    float glint = 0.5 * pow(max(dot(normal, halfway), 0.0), 60.0) * smoothstep(-0.05, 0.2, sun);
    vec3 colour = mix(body, white, 0.45 * spray) + u_SunColor * glint;

    // Thin at its edges and thinning into spray toward its tail, where its colour's alpha runs out; and none where it
    // leaves the ball, so that no edge cuts across the water.
    float leaving = _Ball.w > 0.0 ? smoothstep(1.0, 2.4, distance(v_WorldPosition, _Ball.xyz) / _Ball.w) : 1.0;
    float alpha = pow(facing, 0.6) * (1.0 - 0.6 * spray * v_Uv.x) * v_Color.a * leaving;
    o_Color = vec4(colour, 1.0) * alpha;
}
