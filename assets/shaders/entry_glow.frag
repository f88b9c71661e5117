#pragma vertex billboard

uniform float _Heat;

in vec2 v_Uv;

void main() {
    float falloff = saturate(1.0 - length(v_Uv * 2.0 - 1.0));
    float squared = falloff * falloff;
    float flicker = 0.92 + 0.08 * sin(u_Time * 37.0) * sin(u_Time * 23.0);
    vec3 color = vec3(1.0, 0.3, 0.06) * squared + vec3(5.0, 3.0, 1.3) * squared * squared * squared;
    o_Color = vec4(color * _Heat * _Heat * flicker, 1.0);
}
