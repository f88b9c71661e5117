// Precedes every shader.
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp image2D;

const float PI = 3.14159265;

uniform mat4 u_Model;
uniform mat4 u_InverseModel;
uniform mat4 u_View; // The view looks along +Z.
uniform mat4 u_Projection;
uniform mat4 u_ViewProjection;
uniform vec3 u_CameraPosition;
uniform vec3 u_CameraRight;
uniform vec3 u_CameraUp;
uniform vec3 u_SunDirection; // Towards the Sun.
uniform vec3 u_SunColor;     // Times its intensity.
uniform vec3 u_Ambient;
uniform float u_Time;        // Scaled seconds.
uniform float u_RealTime;
uniform vec2 u_ScreenSize;   // In pixels.

#ifdef VERTEX
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec4 a_Tangent; // The bitangent is cross(normal, xyz) * w.
layout(location = 3) in vec2 a_Uv;
layout(location = 4) in vec4 a_Color;
layout(location = 5) in vec4 a_Extra;

// The clip position of something infinitely far away in that direction.
vec4 AtInfinity(vec3 direction) {
    vec4 clip = u_ViewProjection * vec4(direction, 0.0);
    return vec4(clip.xy, 0.0, clip.w);
}

vec3 NormalToWorld(vec3 normal) {
    return normalize(normal * mat3(u_InverseModel));
}
#endif

#ifdef FRAGMENT
layout(location = 0) out vec4 o_Color;
#endif

#define saturate(x) clamp(x, 0.0, 1.0)
