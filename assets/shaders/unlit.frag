#pragma default _MainTex 1
#pragma default _Color 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _Color;

in vec2 v_Uv;
in vec4 v_Color;

void main() {
    o_Color = texture(_MainTex, v_Uv) * _Color * v_Color;
}
