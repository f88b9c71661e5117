// Sunrise over a planet's limb, from formulas alone: the title card must not wait for a texture.
#pragma vertex overlay

in vec2 v_Pixel;

const float RADIUS = 2.2; // Lengths are in screen heights.
const float HORIZON = -0.17;

void main() {
    vec2 point = (v_Pixel - 0.5 * u_ScreenSize) / u_ScreenSize.y;
    float altitude = length(point - vec2(0.0, HORIZON - RADIUS)) - RADIUS;
    float sky = smoothstep(-1.5, 1.5, altitude * u_ScreenSize.y);
    float nearSun = 1.0 / (1.0 + 7.0 * point.x * point.x);
    float above = max(altitude, 0.0);

    vec3 air = vec3(0.05, 0.30, 1.0) * (0.9 * exp(-above * 55.0) + 0.06 * exp(-above * 6.0)) * nearSun +
               vec3(1.6, 0.55, 0.12) * exp(-above * 150.0) * nearSun * nearSun * nearSun;
    vec3 ground = vec3(0.02, 0.09, 0.28) * exp(min(altitude, 0.0) * 22.0) * nearSun;

    vec2 toSun = point - vec2(0.0, HORIZON + 0.004);
    vec3 sun = vec3(1.0, 0.72, 0.42) * 0.0005 / (dot(toSun, toSun) + 0.00005) * mix(0.3, 1.0, sky);

    vec2 cell = floor(point * 40.0);
    vec3 chance = fract(sin(vec3(dot(cell, vec2(12.99, 78.23)), dot(cell, vec2(39.35, 11.14)),
                                 dot(cell, vec2(73.16, 52.24)))) * 4375.85);
    vec2 toStar = fract(point * 40.0) - 0.15 - 0.7 * chance.xy;
    float star = pow(chance.z, 24.0) * exp(-dot(toStar, toStar) * 500.0) * saturate(above * 5.0);

    vec3 light = mix(ground, air + star, sky) + sun + vec3(0.0005, 0.001, 0.003);
    float dither = fract(dot(v_Pixel, vec2(0.7549, 0.5698))) / 255.0;
    o_Color = vec4(pow(1.0 - exp(-light), vec3(1.0 / 2.2)) + dither, 1.0);
}
