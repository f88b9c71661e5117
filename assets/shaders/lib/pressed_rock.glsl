// What a black hole has torn from a body and pressed into the plane of its disk: clumps of rock in glowing melt, wound
// into the disk's spiral. It is drawn by where it lies, and not by the body's maps or normals, so that the layers of a
// sphere pressed flat upon one another look alike and none shows through the next in stripes or squashed tiles.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform vec4 _BlackHole;     // Its position in the world, and its disk's inner radius.
uniform vec4 _BlackHoleAxis; // The axis of its disk in the world, of unit length.

// How far a point has been pressed into the disk, in 0..1: by how little it stands off the plane for its distance from
// the black hole, and only within the reach of the disk.
float PressedShare(vec3 world) {
    vec3 away = world - _BlackHole.xyz;
    float height = dot(away, _BlackHoleAxis.xyz);
    float across = length(away - height * _BlackHoleAxis.xyz);
    float flatness = 1.0 - smoothstep(0.05, 0.2, abs(height) / max(across, 1e-3));
    return flatness * (1.0 - smoothstep(3.5, 5.0, across / _BlackHole.w));
}

// The noise at a point of the disk, by its turn (once round is 1) and its radius. Its level of detail is the one for the
// disk's inner part at its distance from the eye, which is the same over the whole screen: the turn's cut through the
// circle then leaves no seam, and the look-up costs a single level.
vec4 DiskNoise(float turn, float radius, vec2 scale) {
    float pixel = 2.0 * distance(u_CameraPosition, _BlackHole.xyz) / (u_Projection[1][1] * u_ScreenSize.y);
    float texels = pixel * float(textureSize(u_Noise, 0).y) * scale.y / _BlackHole.w;
    return textureLod(u_Noise, vec2(turn, radius) * scale, log2(max(texels, 1.0)) + 0.5);
}

// Rock and melt, torn and sheared by the disk's turning over those seconds: inside turns faster, as the gas does. The
// spiral is (its winding at rest, the disk's turn per second) where the point lies.
vec2 RockAndVeins(float angle, float radius, vec2 spiral, float seconds) {
    vec4 clumps = DiskNoise((angle + spiral.x - spiral.y * seconds) / (2.0 * PI), radius, vec2(5.0, 1.3));
    float rock = smoothstep(0.42, 0.56, clumps.r + 0.35 * (clumps.g - 0.5));
    float veins = 1.0 - saturate(6.0 * abs(clumps.b + 0.3 * clumps.a - 0.5));
    return vec2(rock * (0.8 + 0.4 * (clumps.a - 0.5)), veins);
}

// The rock and melt at a point in the disk. The disk would wind what it carries into fine rings within seconds, so
// two patterns, each sheared for no more than a few seconds, take turns.
vec3 PressedRock(vec3 world) {
    const float renewal = 6.0; // Seconds.
    vec3 axis = _BlackHoleAxis.xyz;
    vec3 east = normalize(cross(axis, abs(axis.z) < 0.9 ? vec3(0.0, 0.0, 1.0) : vec3(1.0, 0.0, 0.0)));
    vec3 away = world - _BlackHole.xyz;
    float radius = max(length(away - dot(away, axis) * axis) / _BlackHole.w, 0.3); // In the disk's inner radii.
    vec2 plane = vec2(dot(away, east), dot(away, cross(axis, east)));
    float angle = atan(plane.y, plane.x);

    float phase = fract(u_Time / renewal);
    float share = abs(2.0 * phase - 1.0); // Of the first pattern, which is renewed while the second shows.
    vec2 spiral = vec2(1.8 * log(radius), 0.9 / (radius * sqrt(radius)));
    vec2 first = RockAndVeins(angle, radius, spiral, renewal * fract(phase + 0.5));
    vec2 second = RockAndVeins(angle + 2.1, radius + 0.37, spiral, renewal * phase);
    vec2 both = mix(second, first, share);

    float heat = saturate(1.0 - 0.4 * radius) * (0.55 + 0.45 * both.y * both.y);
    vec3 melt = Incandescence(0.35 + 0.55 * heat);
    // The rock is lit on either face by the Sun, and warmly by the melt and the gas round it.
    vec3 basalt = vec3(0.05, 0.035, 0.028);
    vec3 lit = basalt * (abs(dot(axis, u_SunDirection)) * u_SunColor + vec3(2.4, 0.9, 0.3) * heat + u_Ambient);
    return mix(melt, lit, saturate(both.x));
}
