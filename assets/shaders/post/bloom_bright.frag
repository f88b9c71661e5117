// What passes the threshold, at a quarter of the size.
#pragma vertex blit

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform float _Threshold;
in vec2 v_Uv;

vec3 Excess(vec2 offset) {
    // The ceiling keeps one stray pixel from flooding the picture.
    vec3 light = clamp(texture(_MainTex, v_Uv + offset * _MainTex_TexelSize.xy).rgb, 0.0, 60.0);
    float peak = max(light.r, max(light.g, light.b));
    float over = max(peak - 0.75 * _Threshold, 0.0);
    return light * over * over / (peak * (over + _Threshold) + 1e-4);
}

void main() {
    vec3 sum = Excess(vec2(-1.0, -1.0)) + Excess(vec2(1.0, -1.0)) + Excess(vec2(-1.0, 1.0)) + Excess(vec2(1.0, 1.0));
    o_Color = vec4(0.25 * sum, 1.0);
}
