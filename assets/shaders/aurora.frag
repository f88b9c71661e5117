#include "lib/noise.glsl"

uniform float _Brightness;
uniform vec4 _LowColor;
uniform vec4 _HighColor;

in vec2 v_Uv;
in vec4 v_Extra;
in vec3 v_Up;

// Rays that run up the curtain and drift along it, brightest near the foot, and only in the dark.
void main() {
    float along = v_Uv.x * 60.0 + v_Extra.x;
    vec4 grain = Noise(vec2(along * 0.11 + u_Time * 0.02, v_Extra.y * 0.37));
    float rays = 0.35 + 0.65 * smoothstep(0.35, 0.75, grain.r) + 0.3 * (grain.g - 0.5);
    // Drawn along the curtain's top, the height may come out a hair above it, and a power of what is left below the
    // top would then be no number: a black speck over the ground.
    float height = saturate(v_Uv.y);
    float profile = smoothstep(0.0, 0.08, height) * pow(1.0 - height, 1.6);
    // From afar, rays and folds finer than a pixel would break the curtain into dots: it glows evenly instead.
    rays = mix(rays, 0.62, smoothstep(0.25, 0.8, fwidth(along * 0.11)));
    profile = mix(profile, 0.32, smoothstep(0.2, 0.7, fwidth(height)));
    float night = 1.0 - smoothstep(-0.18, 0.06, dot(v_Up, u_SunDirection));
    vec3 colour = mix(_LowColor.rgb, _HighColor.rgb, smoothstep(0.35, 1.0, height));
    o_Color = vec4(colour * (_Brightness * 0.12 * rays * profile * night), 1.0);
}
