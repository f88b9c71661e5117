// The tutorial's veil, with a soft round hole.
#pragma vertex overlay

uniform vec4 _HoleCenter; // In fractions of the screen's width and height.
uniform float _HoleRadius; // These two in fractions of its height.
uniform float _HoleSoftness;

in vec2 v_Pixel;
in vec4 v_Color;

void main() {
    float fromCenter = distance(v_Pixel, _HoleCenter.xy * u_ScreenSize) / u_ScreenSize.y;
    float veil = smoothstep(_HoleRadius, _HoleRadius + _HoleSoftness + 1e-4, fromCenter);
    o_Color = vec4(v_Color.rgb, v_Color.a * veil);
}
