in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Extra;

// A flash seen from above through the cloud: a soft glow with a brighter, flickering core.
void main() {
    float distance = length(v_Uv);
    float glow = exp(-5.0 * distance * distance) - exp(-5.0);
    float flicker = 0.6 + 0.4 * sin(v_Extra.y * 70.0 + v_Extra.x);
    float core = exp(-40.0 * distance * distance);
    o_Color = vec4(v_Color.rgb * (1.4 * glow + 5.0 * core) * flicker * v_Color.a, 1.0);
}
