// Turns the scene's light into the picture.
#pragma vertex blit

uniform sampler2D _MainTex;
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

void main() {
    vec3 light = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb + _BloomIntensity * texture(_Bloom, v_Uv).rgb;
    o_Color = vec4(ToSrgb(Filmic(clamp(light * _Exposure, 0.0, 1000.0))) + Dither(), 1.0);
}
