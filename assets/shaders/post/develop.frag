// Turns the scene's light into the picture.
#pragma vertex blit

uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _Bloom;
uniform float _BloomIntensity;
uniform float _Exposure;
in vec2 v_Uv;

// Nearly straight through the shadows, which hold the seas and the night side, with a long shoulder.
vec3 Filmic(vec3 light) {
    light += 0.02 * max(light.r + light.g + light.b - 3.0, 0.0); // The brightest colours burn out to white.
    return light * (2.5 * light + 0.5) / (light * (2.5 * light + 0.7) + 0.6);
}

vec3 ToSrgb(vec3 linear) {
    return min(12.92 * linear, 1.13005 * sqrt(max(linear - 0.00228, 0.00085)) - 0.13448 * linear + 0.005719);
}

float Dither() {
    return (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}

// Alpha is 1 on solid things and 0 in space. Only their outlines are smoothed, which leaves maps and stars sharp.
vec3 SmoothedLight() {
    vec2 reach = vec2(0.5, 0.4) * _MainTex_TexelSize.xy;
    vec4 around = 0.5 * (texture(_MainTex, v_Uv + reach) + texture(_MainTex, v_Uv - reach));
    vec4 here = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
    return mix(here.rgb, around.rgb, saturate(8.0 * abs(around.a - here.a)));
}

void main() {
    vec3 light = SmoothedLight() + _BloomIntensity * texture(_Bloom, v_Uv).rgb;
    o_Color = vec4(ToSrgb(Filmic(clamp(light * _Exposure, 0.0, 1000.0))) + Dither(), 1.0);
}
