// What the lasting marks of `SurfaceScars` share. They use decal.vert.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform sampler2D _LavaMask;
uniform float _Age;
uniform float _Seed;
uniform vec2 _HalfAngles;

in vec3 v_LocalPosition;
in vec3 v_Normal;
in vec3 v_Tangent;
in vec2 v_Uv;

// The light on ground that rises by `slope` along u and v.
vec3 GroundLight(vec2 slope) {
    vec3 up = normalize(v_Normal);
    vec3 normal = normalize(up - v_Tangent * slope.x - cross(v_Tangent, up) * slope.y);
    float day = smoothstep(-0.1, 0.15, dot(up, u_SunDirection));
    return u_SunColor * (max(dot(normal, u_SunDirection), 0.0) + 0.06) * day + u_Ambient * 2.0;
}

// 1, unless a flood of lava has buried this spot.
float Unburied() {
    vec3 d = normalize(v_LocalPosition);
    vec2 uv = vec2(atan(d.z, d.x) / (2.0 * PI), asin(d.y) / PI) + 0.5;
    return 1.0 - smoothstep(0.05, 0.5, textureLod(_LavaMask, uv, 0.0).r);
}
