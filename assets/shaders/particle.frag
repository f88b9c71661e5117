#pragma default _Color 1 1 1 1

uniform vec4 _Color;

in vec2 v_Uv;
in vec4 v_Color;

void main() {
    vec2 fromCenter = v_Uv * 2.0 - 1.0;
    float disc = saturate(1.0 - dot(fromCenter, fromCenter));
    o_Color = _Color * v_Color * vec4(1.0, 1.0, 1.0, disc * disc);
}
