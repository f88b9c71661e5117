#pragma default _Color 1 1 1 1

uniform vec4 _Color;

in vec2 v_Uv;
in vec4 v_Color;

void main() {
    float across = v_Uv.y * 2.0 - 1.0;
    o_Color = _Color * v_Color * vec4(1.0, 1.0, 1.0, saturate(1.0 - across * across));
}
