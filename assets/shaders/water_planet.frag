// A ball of open ocean in free fall, as a sea looks from orbit: deep blue water that is nearly black away from the
// Sun, trains of swell that roll round it with chop riding on them, the Sun's glint broken into glitter by the waves,
// wind streaks of foam that gather on the face that meets the air, light through the thin edge in the green-blue of a
// breaking wave, and a veil of spray round the rim. It looks along its fall: local +z leads.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;

// Two trains of swell from different storms, bent by a broad warp so that their crests never run ruler-straight.
vec2 Swell(vec3 direction, vec4 warp, float t, out vec3 slope) {
    const vec3 first = vec3(0.83, 0.26, 0.49), second = vec3(-0.28, 0.91, 0.31);
    float a = dot(direction, first) * 64.0 + 18.0 * (warp.r - 0.5) - 0.7 * t;
    float b = dot(direction, second) * 97.0 + 22.0 * (warp.g - 0.5) - 1.1 * t;
    slope = first * cos(a) * 0.14 + second * cos(b) * 0.09;
    return vec2(sin(a), sin(b));
}

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec3 ahead = normalize(mat3(u_Model) * vec3(0.0, 0.0, 1.0));
    float t = u_Time;
    float lead = smoothstep(-0.2, 0.95, direction.z); // 1 on the face that meets the air.

    // The slopes of the water: the swell, chop on it, and ripples that fade where a pixel would hold several.
    vec4 warp = SphereNoise(direction, 1.2);
    vec3 swellSlope;
    vec2 crests = Swell(direction, warp, t, swellSlope);
    vec4 chop = SphereNoise(normalize(direction + vec3(0.0, 0.0, 0.05 * t)), 7.0);
    vec4 ripples = SphereNoise(normalize(direction - vec3(0.03 * t, 0.0, 0.0)), 23.0);
    float fine = saturate(1.0 - 40.0 * length(fwidth(direction)));
    vec3 slope = swellSlope + (chop.xyz - 0.5) * 0.75 + (ripples.xyz - 0.5) * 0.55 * fine;
    slope -= direction * dot(slope, direction);
    vec3 wavy = normalize(normal + mat3(u_Model) * slope * (0.16 + 0.08 * lead));

    float sun = dot(normal, u_SunDirection);
    float lit = max(sun, 0.0);
    float facing = saturate(dot(normal, toEye));
    float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);

    // The water itself: near black in the deeps, bluer on the swell's faces that turn to the Sun.
    float rise = saturate(0.5 + 0.08 * (crests.x + crests.y) + (warp.b - 0.5) * 0.5 + (chop.a - 0.5) * 0.25);
    vec3 deep = mix(vec3(0.003, 0.016, 0.05), vec3(0.009, 0.05, 0.12), rise);
    vec3 body = deep * (u_SunColor * (0.1 + 0.9 * lit) + u_Ambient * 1.2);
    // Sunlight through the crests, green-blue as in a breaking wave.
    float crest = saturate(0.5 * (crests.x + crests.y));
    body += vec3(0.0, 0.02, 0.018) * crest * crest * lit * u_SunColor;

    // Light through the thin edge, strongest when the Sun stands behind the ball.
    float behind = saturate(dot(-toEye, u_SunDirection));
    float thin = pow(1.0 - facing, 2.5);
    float through = thin * (0.25 * lit + 1.2 * pow(behind, 3.0) * saturate(sun + 0.5));
    body += vec3(0.0, 0.26, 0.24) * through * u_SunColor;

    // What the skin gives back: black sky, the blue Earth ahead, and the Sun as a path of glitter.
    vec3 mirrored = reflect(-toEye, wavy);
    vec3 sky = vec3(0.003, 0.005, 0.01) + vec3(0.04, 0.11, 0.25) * smoothstep(0.6, 0.95, dot(mirrored, ahead));
    vec3 halfway = normalize(toEye + u_SunDirection);
    // Each facet of the waves that tilts just so throws the Sun back, so the glint has the waves' grain.
    float toward = max(dot(wavy, halfway), 0.0);
    float glitter = pow(toward, 40.0) * 0.5 + pow(toward, 400.0) * 4.0;
    float path = pow(max(dot(normal, halfway), 0.0), 24.0) * 0.08 * (0.3 + 1.4 * ripples.a * chop.r);
    vec3 surface = mix(body, sky, fresnel) + u_SunColor * (glitter + path) * smoothstep(-0.05, 0.25, sun);

    // Foam: streaks that the wind draws out along the fall, thickest where the water meets the air, and whitecaps
    // where crests of both trains break together.
    vec3 streaked = normalize(vec3(direction.xy * 3.5, direction.z));
    float streaks = SphereNoise(streaked, 5.0).a + 0.4 * (chop.a - 0.5);
    float wind = smoothstep(0.66, 0.71, streaks) * smoothstep(0.2, 0.9, lead);
    float caps = smoothstep(0.9, 1.0, crest + 0.5 * (ripples.g - 0.5)) * smoothstep(0.62, 0.72, chop.b);
    float foam = saturate(0.35 * wind + 0.6 * caps * (0.2 + 0.8 * lead));
    vec3 white = vec3(0.75, 0.82, 0.86) * (u_SunColor * lit + u_Ambient * 1.5);
    surface = mix(surface, white, foam * 0.7);

    // A veil of spray round the rim, lit on the day side and thickest ahead.
    float veil = pow(1.0 - facing, 3.5) * (0.1 + 0.9 * saturate(sun + 0.25)) * (0.7 + 0.6 * lead);
    o_Color = vec4(surface + vec3(0.2, 0.42, 0.65) * veil * 0.45, 1.0);
}
