// One step down or up the bloom's ladder of sizes. On the way up, alpha is the share of the wider glow.
#pragma vertex blit

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
in vec2 v_Uv;

void main() {
    vec4 reach = 0.8 * vec4(_MainTex_TexelSize.xy, -_MainTex_TexelSize.xy);
    vec3 sum = texture(_MainTex, v_Uv + reach.xy).rgb + texture(_MainTex, v_Uv + reach.zy).rgb +
               texture(_MainTex, v_Uv + reach.xw).rgb + texture(_MainTex, v_Uv + reach.zw).rgb;
    o_Color = vec4(0.25 * sum, 0.65);
}
