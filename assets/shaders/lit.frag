#pragma default _MainTex 1
#pragma default _EmissionMap 1
#pragma default _Color 1 1 1 1
#include "lib/lighting.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;
uniform vec4 _Color;
uniform vec3 _EmissionColor;

in vec3 v_Normal;
in vec2 v_Uv;
in vec4 v_Color;

void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color * v_Color;
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    o_Color = vec4(albedo.rgb * Sunlight(normal) + _EmissionColor * texture(_EmissionMap, v_Uv).rgb, albedo.a);
}
