// Drawn without a depth test, so that no mountain cuts it; it fades as it turns away instead.
uniform vec4 _Color;

in vec2 v_Uv;
in float v_Facing;

void main() {
    float r = length(v_Uv);
    vec2 folded = abs(v_Uv);
    float fromAxis = min(folded.x, folded.y);

    // How far this pixel lies outside the dot, the broken ring and the four ticks.
    float ring = max(abs(r - 0.5) - 0.03, 0.12 - fromAxis);
    float ticks = max(fromAxis - 0.026, abs(r - 0.5) - 0.2);
    float outside = min(min(ring, ticks), r - 0.055);
    float pixel = fwidth(r);
    float shape = 1.0 - smoothstep(-0.5 * pixel, pixel, outside);
    float shadow = 0.75 * (1.0 - smoothstep(0.0, 0.09, outside));

    float pulse = fract(u_RealTime * 0.8);
    float ripple = saturate(1.0 - abs(r - pulse * 0.95) * 22.0) * (1.0 - pulse);
    o_Color = vec4(_Color.rgb * max(shape, ripple), max(max(shape, ripple), shadow)) * smoothstep(0.0, 0.1, v_Facing);
}
