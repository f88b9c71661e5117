// A billowing puff under the Sun, or a glow when its colour is brighter than 1. Premultiplied.
#include "lib/ejecta.glsl"
#include "lib/noise.glsl"

in vec2 v_Disc;
in vec2 v_Billow;
in vec4 v_Color;
in vec3 v_Sun;
in vec3 v_Embers;
in vec3 v_FromPlanet;
in vec4 v_Puff;

void main() {
    float ball = saturate(1.0 - dot(v_Disc, v_Disc));
    vec4 noise = Noise(v_Billow) - 0.5;
    float aboveGround = saturate((length(v_FromPlanet) - _Planet.w) / v_Puff.w);

    // It frays as it ages.
    float thickness = saturate(ball * (1.15 + 2.4 * noise.r + 1.2 * noise.g) - 0.05 - 0.2 * v_Puff.x);
    float cover = thickness * thickness * (3.0 - 2.0 * thickness) * v_Color.a * aboveGround;
    vec3 normal = normalize(vec3(v_Disc + 2.4 * noise.rg + 1.6 * noise.ba, 0.12 + 0.45 * ball));
    float lit = saturate(0.38 + 0.75 * dot(normal, v_Sun));
    vec3 dust = v_Color.rgb * (u_SunColor * (1.1 * lit * lit + 0.05) * v_Puff.y + 3.0 * u_Ambient);
    dust += v_Color.rgb * v_Embers * saturate(0.9 - thickness + noise.g);

    // Fire is hottest where it is thickest, and red and sooty at its edges.
    float heat = saturate(ball * (0.7 + 1.3 * noise.r + 1.2 * noise.g + 0.6 * noise.b));
    vec3 fire = v_Color.rgb * heat * vec3(heat, heat * heat, heat * heat * heat);
    o_Color = vec4(mix(dust, fire, v_Puff.z), 1.0) * cover;
}
