#include "lib/lighting.glsl"

uniform float _Heat;

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;
in vec4 v_Color;

void main() {
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    float shine = pow(max(dot(normal, normalize(toEye + u_SunDirection)), 0.0), 40.0);
    // The fill keeps it in sight against the night side.
    vec3 light = Sunlight(normal) * 0.8 + 0.2 * max(dot(normal, toEye), 0.0);
    float nose = smoothstep(0.5, 1.0, v_LocalPosition.z) * _Heat;
    o_Color = vec4(v_Color.rgb * light + u_SunColor * shine * 0.5 + Incandescence(nose), 1.0);
}
