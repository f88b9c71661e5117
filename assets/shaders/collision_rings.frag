// Saturn's rings: the baked strip across the ring, lit from either side.
#pragma default _MainTex 1
#include "lib/lighting.glsl"

uniform sampler2D _MainTex;

in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    vec4 band = texture(_MainTex, vec2(v_Uv.x, 0.5));
    vec3 normal = normalize(gl_FrontFacing ? v_Normal : -v_Normal);
    float light = 0.35 + 0.65 * abs(dot(normal, u_SunDirection));
    o_Color = vec4(band.rgb * u_SunColor * light * band.a, band.a);
}
