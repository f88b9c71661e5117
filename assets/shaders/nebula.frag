// The remnant of a star that blew apart: a torn shell of gas that glows in its own light, red hydrogen in threads round
// its rim, blue-green oxygen within, dust lanes across the front, and at the heart what is left of the star.
#pragma vertex billboard
#include "lib/noise.glsl"

uniform vec4 _Extent; // The quad's half-width in shell radii, the same in glare radii, and the seed.
uniform vec4 _Light;  // Brightness, the flare of a newborn star (0..1), and the age in seconds.

in vec2 v_Uv;

const vec3 HYDROGEN = vec3(1.0, 0.14, 0.2);
const vec3 SULPHUR = vec3(1.0, 0.42, 0.12);
const vec3 OXYGEN = vec3(0.12, 0.78, 0.85);
const vec3 SYNCHROTRON = vec3(0.45, 0.6, 1.0);

// How much glowing gas a sight line crosses in a shell from `inner` to 1, `r` from its middle: most along the rim.
float ShellDepth(float r, float inner) {
    float outerChord = sqrt(max(1.0 - r * r, 0.0));
    float innerChord = sqrt(max(inner * inner - r * r, 0.0));
    return (outerChord - innerChord) / sqrt(1.0 - inner * inner);
}

// Thin threads where a channel of noise crosses its middle.
float Threads(float noise, float width) {
    float ridge = saturate(1.0 - abs(noise - 0.5) / width);
    ridge *= ridge;
    return ridge * ridge;
}

vec3 Gas(vec2 p, vec2 seed, float drift) {
    vec4 coarse = Noise(p * 0.21 + seed);
    // The blast tore the shell: its rim wanders in and out, and the gas inside is stirred.
    vec2 q = p + (coarse.rg - 0.5) * 0.8;
    float r = length(q);
    vec2 around = q / max(r, 1e-4);
    // Seamless all round: arcs along the rim where the noise moves fast outward, fingers where it moves fast round.
    vec4 arcs = Noise(around * 0.35 + vec2(r * 1.9 + drift, 0.0) + seed.yx);
    vec4 fingers = Noise(around * 1.6 + vec2(0.0, r * 0.32 - drift) - seed);
    vec4 haze = Noise(q * 0.33 + seed * 1.7);

    float rim = ShellDepth(min(r, 0.999), 0.72) * smoothstep(1.0, 0.95, r);
    // A few bright threads, in patches, over a mottled glow; threads everywhere would read as a map's contours.
    float patches = smoothstep(0.52, 0.72, haze.g);
    float mottle = 0.55 + 0.9 * (haze.r - 0.5) + 0.5 * (arcs.a - 0.5);
    float hydrogen = rim * (0.45 * mottle + 0.6 * Threads(arcs.b, 0.17) * patches) +
                     0.12 * exp(-abs(r - 1.0) * 7.0) + smoothstep(1.3, 1.0, r) * smoothstep(0.85, 1.02, r) * 0.2 *
                     Threads(arcs.g, 0.17) * patches;
    float sulphur = rim * 0.3 * smoothstep(0.45, 0.7, arcs.r);

    float inside = smoothstep(0.97, 0.25, r);
    float oxygen = inside * (0.2 + 0.4 * (haze.b - 0.3) + 0.3 * Threads(fingers.r, 0.16) * smoothstep(0.2, 0.75, r) *
                                                           smoothstep(0.4, 0.6, fingers.g));
    float core = exp(-r * r * 10.0) * (0.35 + 0.6 * fingers.a);

    // Lanes of dust in front hide part of the glow, which is what shows that it has depth.
    float dust = smoothstep(0.47, 0.63, coarse.b) * smoothstep(1.1, 0.5, r) * (0.6 + 0.4 * haze.a);
    vec3 light = HYDROGEN * hydrogen + SULPHUR * sulphur + OXYGEN * oxygen + SYNCHROTRON * core;
    return light * (1.0 - 0.75 * dust);
}

vec3 Star(vec2 g, float flare) {
    float d2 = dot(g, g);
    float fade = saturate(1.0 - sqrt(d2));
    float point = exp(-d2 * 2500.0);
    float halo = fade * fade * 0.004 / (0.004 + d2);
    float spikes = fade * (exp(-abs(g.x) * 220.0) + exp(-abs(g.y) * 220.0)) * exp(-sqrt(d2) * 6.0);
    float steady = 1.2 * point + 0.25 * halo + 0.15 * spikes;
    float burst = flare * (60.0 * point + 5.0 * halo + 2.5 * spikes + 0.6 * fade * fade);
    return vec3(0.8, 0.88, 1.0) * steady + vec3(1.0, 0.93, 0.85) * burst;
}

void main() {
    vec2 quad = v_Uv * 2.0 - 1.0;
    vec2 seed = _Extent.z * vec2(0.131, 0.077) + vec2(0.3, 0.6);
    // The stirred gas reaches out to the quad's edge: fade it out round, inside the circle that the quad bounds, or the
    // fade shows the quad's square.
    float border = smoothstep(1.0, 0.75, length(quad));
    vec3 light = Gas(quad * _Extent.x, seed, _Light.z * 0.0015) * 0.55 * border + Star(quad * _Extent.y, _Light.y);
    o_Color = vec4(light * _Light.x, 1.0);
}
