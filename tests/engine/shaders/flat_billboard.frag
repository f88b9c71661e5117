#pragma vertex billboard
uniform vec4 _Color;

void main() {
    o_Color = _Color;
}
