// Everything on a canvas. Letters, icons and round corners are all masks in one atlas, so they share a draw.
#pragma vertex overlay
#pragma keywords MASKED PICTURE SRGB

uniform sampler2D _Atlas;
uniform sampler2D _MainTex;
in vec2 v_Uv;
in vec4 v_Color;
in vec4 v_Extra; // xy: the place in the atlas

void main() {
    o_Color = v_Color;
#ifdef MASKED
    o_Color.a *= texture(_Atlas, v_Extra.xy).r;
#endif
#ifdef PICTURE
    vec4 picture = texture(_MainTex, v_Uv);
#ifdef SRGB
    // The sampler has made it linear.
    picture.rgb = max(1.055 * pow(picture.rgb, vec3(1.0 / 2.4)) - 0.055, 0.0);
#endif
    o_Color *= picture;
#endif
}
