#include "lib/ejecta.glsl"

uniform float _Soot; // 1 deepens the dust's colour, for a planet whose deserts share it.

out vec2 v_Disc;
out vec2 v_Billow;
out vec4 v_Color;
out vec3 v_Sun;
out vec3 v_Embers; // The light of the young crater below.
out vec3 v_FromPlanet;
out vec4 v_Puff; // The share of its life, its daylight, its fieriness, and the height over which it fades in.

void main() {
    v_Disc = a_Uv * 2.0 - 1.0;
    // Each puff has its own rotation, which here picks its own patch of the noise.
    v_Billow = v_Disc * (0.13 + 0.05 * a_Extra.x) + a_Extra.y * vec2(3.7, 9.1);
    v_Color = vec4(a_Color.rgb * mix(vec3(1.0), min(a_Color.ggg * 0.9, 1.0), _Soot), a_Color.a);
    v_Embers = vec3(1.5, 0.42, 0.08) * exp(-0.8 * a_Extra.w);

    vec3 alongV = cross(a_Normal, a_Tangent.xyz) * a_Tangent.w;
    v_Sun = u_SunDirection * mat3(a_Tangent.xyz, alongV, a_Normal);

    // A puff is a ball, so its picture stands at the ball's near side, clear of the ground that it rests on.
    vec3 toEye = u_CameraPosition - a_Position;
    vec3 position = a_Position + toEye * min(0.4 * a_Extra.z / length(toEye), 0.5);
    v_FromPlanet = position - _Planet.xyz;
    v_Puff = vec4(a_Extra.x, Daylight(a_Position), Fieriness(a_Color.rgb), 0.25 * a_Extra.z);
    gl_Position = u_ViewProjection * vec4(position, 1.0);
}
