// A ball of open ocean in free fall, as a sea looks from orbit: deep blue water that is nearly black away from the
// Sun, long swell that rolls round it with chop riding on it, the Sun's glint broken by the waves, wind streaks of foam
// that gather on the face that meets the air, light through the thin edge in the green-blue of a breaking wave, and a
// veil of spray round the rim. It looks along its fall: local +z leads.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;

// Each octave of chop reads the noise turned its own way, so that the tiles of one never line up with another's and
// no grid shows through the glint.
const mat3 turnedOnce = mat3(0.6557, 0.4980, -0.5675, -0.3165, 0.8637, 0.3923, 0.6855, -0.0776, 0.7239);
const mat3 turnedTwice = mat3(0.2382, 0.3769, -0.8951, -0.8015, -0.4442, -0.4003, -0.5485, 0.8128, 0.1963);

// How much of a wave of that length, in radians of the ball, a pixel of that footprint still shows: waves finer than
// a few pixels would only sparkle, so they fade out of the surface and into the roughness of the glint instead.
float Resolved(float length, float pixel) {
    return smoothstep(2.0, 6.0, length / pixel);
}

const float swellWaves = 46.0; // Crests in a radian of the ball.
const float chopHeight = 0.008; // In radii of the ball, which its model's scale turns into world units.

// One octave of chop as ridges where the noise crosses its middle, faded as the pixel grows past its cells; what
// is lost of it goes into `lost`, as mean square slope.
float Ridges(float noise, float cell, float pixel, float strength, inout float lost) {
    float middle = 2.0 * noise - 1.0;
    float ridge = 1.0 - sqrt(middle * middle + 0.003);
    float shown = Resolved(cell, pixel);
    lost += strength * strength * 0.04 * (1.0 - shown);
    return ridge * ridge * strength * shown;
}

// The normal tilted by the slope of a height over the surface, in world units, found across the pixel.
vec3 Bumped(vec3 normal, float height) {
    vec3 dx = dFdx(v_WorldPosition), dy = dFdy(v_WorldPosition);
    vec3 acrossY = cross(dy, normal), acrossX = cross(normal, dx);
    float det = dot(dx, acrossY);
    vec3 gradient = (dFdx(height) * acrossY + dFdy(height) * acrossX) / (abs(det) > 1e-12 ? det : 1e-12);
    return normalize(normal - gradient);
}

// The Sun's image in water of that roughness (the mean square slope of what the pixel cannot resolve).
float Glint(vec3 normal, vec3 toEye, vec3 halfway, float roughness) {
    float aligned = max(dot(normal, halfway), 0.0);
    float spread = 1.0 - aligned * aligned * (1.0 - roughness);
    float grazing = 1.0 - saturate(dot(toEye, halfway));
    float fresnel = 0.024 + 0.6 * grazing * grazing * grazing * grazing * grazing;
    return fresnel * roughness / (4.0 * spread * spread * max(dot(normal, toEye), 0.25));
}

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec3 ahead = normalize(mat3(u_Model) * vec3(0.0, 0.0, 1.0));
    float t = u_Time;
    float lead = smoothstep(-0.2, 0.95, direction.z); // 1 on the face that meets the air.
    float pixel = max(length(fwidth(direction)), 1e-5);

    // Long swell from one distant storm, its crests bent by a broad warp, heaped into sets where its groups pass, and
    // dying out toward the two points that it runs round, where its crests would close into rings. Its crests are
    // sharp and its troughs broad, as a swell's are.
    vec4 broad = SphereNoise(direction, 0.9);
    const vec3 swellAxis = vec3(0.62, 0.55, -0.56);
    float across = dot(direction, swellAxis);
    float phase = across * swellWaves + 6.0 * (broad.r - 0.5) - 0.8 * t;
    float sets = (0.35 + 0.65 * smoothstep(0.3, 0.7, broad.g)) * (1.0 - across * across);
    float peaked = exp(1.6 * (sin(phase) - 1.0));
    float swellHeight = (2.0 * peaked - 0.6) * sets;
    vec3 swellSlope = swellAxis * (3.2 * cos(phase) * peaked * sets * 0.2 * Resolved(6.28 / swellWaves, pixel));

    // Chop in two octaves of their own that drift with the wind: sharp ridges where the noise crosses its middle. Its
    // slope is taken across the pixel; what a pixel cannot resolve only roughens the glint.
    float lost = 0.0;
    vec4 coarse = SphereNoise(turnedOnce * direction + vec3(0.0, 0.0, 0.02 * t), 2.3);
    vec4 fine = SphereNoise(turnedTwice * direction - vec3(0.015 * t, 0.0, 0.0), 9.7);
    float chop = Ridges(coarse.g, 0.125 / 2.3, pixel, 1.0, lost) + Ridges(coarse.b, 0.0625 / 2.3, pixel, 0.6, lost) +
                 Ridges(fine.g, 0.125 / 9.7, pixel, 0.45, lost) + Ridges(fine.b, 0.0625 / 9.7, pixel, 0.3, lost);
    // The face that meets the air is the roughest, and the chop is steepest on the swell's crests, so that the swell
    // shows in the glint as bands.
    float strength = (0.22 + 0.1 * lead) * (0.55 + 0.9 * peaked * sets);
    vec3 slope = (swellSlope - direction * dot(swellSlope, direction)) * 0.3;
    vec3 wavy = normalize(mat3(u_Model) * (direction + slope));
    wavy = Bumped(wavy, chop * strength * chopHeight * length(u_Model[0].xyz));
    float roughness = 0.012 + lost * strength * strength;

    float sun = dot(normal, u_SunDirection);
    float lit = max(sun, 0.0);
    float facing = saturate(dot(normal, toEye));
    float fresnel = 0.02 + 0.98 * pow(1.0 - saturate(dot(wavy, toEye)), 5.0);

    // The water itself: near black in the deeps, bluer on the faces of the waves that turn to the Sun.
    float rise = saturate(0.5 + 0.25 * swellHeight + (broad.b - 0.5) * 0.5 + (coarse.a - 0.5) * 0.4);
    vec3 deep = mix(vec3(0.003, 0.016, 0.05), vec3(0.01, 0.055, 0.13), rise);
    float slopeLit = saturate(0.5 + 4.0 * (dot(wavy, u_SunDirection) - sun));
    vec3 body = deep * (u_SunColor * (0.1 + 0.9 * lit) * (0.6 + 0.8 * slopeLit) + u_Ambient * 1.2);
    // Sunlight through the crests of the swell, green-blue as in a breaking wave.
    float crest = saturate(swellHeight);
    body += vec3(0.0, 0.025, 0.022) * crest * crest * lit * u_SunColor;

    // Light through the thin edge, strongest when the Sun stands behind the ball.
    float behind = saturate(dot(-toEye, u_SunDirection));
    float thin = pow(1.0 - facing, 2.5);
    float through = thin * (0.25 * lit + 1.2 * pow(behind, 3.0) * saturate(sun + 0.5));
    body += vec3(0.0, 0.26, 0.24) * through * u_SunColor;

    // What the skin gives back: black sky, the blue Earth ahead, and the Sun, broken up by the waves.
    vec3 mirrored = reflect(-toEye, wavy);
    vec3 sky = vec3(0.003, 0.005, 0.01) + vec3(0.04, 0.11, 0.25) * smoothstep(0.6, 0.95, dot(mirrored, ahead));
    vec3 halfway = normalize(toEye + u_SunDirection);
    float glint = Glint(wavy, toEye, halfway, roughness) * smoothstep(-0.05, 0.25, sun);
    vec3 surface = mix(body, sky, fresnel) + u_SunColor * glint;

    // Foam: streaks that the wind draws out along the fall, thickest where the water meets the air, and whitecaps
    // where the swell's crests break in the chop. Their edges soften as the ball shrinks in the view.
    float blur = 0.04 + 30.0 * pixel;
    float streaks = fine.a + 0.5 * (coarse.a - 0.5);
    float wind = smoothstep(0.68 - blur, 0.72 + blur, streaks) * smoothstep(0.2, 0.9, lead);
    float caps = smoothstep(0.75, 1.0, crest) * smoothstep(0.62 - blur, 0.72 + blur, coarse.b);
    float foam = saturate(0.3 * wind + 0.5 * caps * (0.3 + 0.7 * lead));
    vec3 white = vec3(0.75, 0.82, 0.86) * (u_SunColor * lit + u_Ambient * 1.5);
    surface = mix(surface, white, foam * 0.6);

    // A veil of spray round the rim, lit on the day side and thickest ahead.
    float veil = pow(1.0 - facing, 3.5) * (0.1 + 0.9 * saturate(sun + 0.25)) * (0.7 + 0.6 * lead);
    o_Color = vec4(surface + vec3(0.2, 0.42, 0.65) * veil * 0.45, 1.0);
}
