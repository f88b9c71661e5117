// A ball of open ocean in free fall, as a sea looks from orbit: deep blue water that is nearly black away from the
// Sun, swell that shows where it breaks the Sun's glint, light through the thin edge in the green-blue of a breaking
// wave, and a veil of spray round the rim. It looks along its fall: local +z leads.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

in vec3 v_LocalPosition;
in vec3 v_WorldPosition;
in vec3 v_Normal;

void main() {
    vec3 direction = normalize(v_LocalPosition);
    vec3 normal = normalize(v_Normal);
    vec3 toEye = normalize(u_CameraPosition - v_WorldPosition);
    vec3 ahead = normalize(mat3(u_Model) * vec3(0.0, 0.0, 1.0));

    // Long swell, combed back from the face that meets the air, with shorter sets riding on it; both roll.
    float t = u_Time;
    vec3 combed = normalize(vec3(direction.xy * 1.8, direction.z));
    vec4 swell = SphereNoise(normalize(direction + vec3(0.0, 0.0, t * 0.04)), 0.7);
    vec4 sets = SphereNoise(normalize(combed - vec3(t * 0.03, 0.0, t * 0.09)), 1.5);
    vec4 basins = SphereNoise(direction, 0.25);
    vec3 slope = (swell.xyz - 0.5) * 0.6 + (sets.xyz - 0.5) * 0.4;
    vec3 wavy = normalize(normal + mat3(u_Model) * slope * 0.22);

    float sun = dot(normal, u_SunDirection);
    float lit = max(sun, 0.0);
    float facing = saturate(dot(normal, toEye));
    float fresnel = 0.02 + 0.98 * pow(1.0 - facing, 5.0);

    // The water itself: near black in the deeps, a little bluer over the gentle rises of the swell.
    float rise = saturate(0.5 + (swell.a - 0.5) * 1.6 + (basins.g - 0.5) * 0.8);
    vec3 deep = mix(vec3(0.003, 0.018, 0.055), vec3(0.008, 0.05, 0.11), rise);
    vec3 body = deep * (u_SunColor * (0.1 + 0.9 * lit) + u_Ambient * 1.2);

    // Light through the thin edge, strongest when the Sun stands behind the ball.
    float behind = saturate(dot(-toEye, u_SunDirection));
    float thin = pow(1.0 - facing, 2.5);
    float through = thin * (0.25 * lit + 1.2 * pow(behind, 3.0) * saturate(sun + 0.5));
    body += vec3(0.0, 0.26, 0.24) * through * u_SunColor;

    // What the skin gives back: black sky, the blue Earth ahead, and the Sun, broken up by the waves.
    vec3 mirrored = reflect(-toEye, wavy);
    vec3 sky = vec3(0.003, 0.005, 0.01) + vec3(0.04, 0.11, 0.25) * smoothstep(0.6, 0.95, dot(mirrored, ahead));
    vec3 halfway = normalize(toEye + u_SunDirection);
    float sharp = pow(max(dot(wavy, halfway), 0.0), 2500.0);
    float sheen = pow(max(dot(normal, halfway), 0.0), 30.0);
    float glint = (sharp * 2.0 + sheen * 0.12 * (0.4 + 1.2 * sets.b * swell.g)) * smoothstep(-0.05, 0.25, sun);
    vec3 surface = mix(body, sky, fresnel) + u_SunColor * glint;

    // Scattered whitecaps where sets of waves break together, fewest at the back of the fall.
    float caps = smoothstep(0.86, 0.95, sets.a * 0.65 + swell.b * 0.5) * (0.5 + 0.5 * smoothstep(-0.6, 0.9, direction.z));
    vec3 white = vec3(0.75, 0.82, 0.86) * (u_SunColor * lit + u_Ambient);
    surface = mix(surface, white, caps * 0.3);

    // A veil of spray round the rim, lit on the day side.
    float veil = pow(1.0 - facing, 3.5) * (0.1 + 0.9 * saturate(sun + 0.25));
    o_Color = vec4(surface + vec3(0.2, 0.42, 0.65) * veil * 0.45, 1.0);
}
