// The Earth's surface: land, sea and ice in any climate, and what disasters do to them.
// DISTURBED adds what a calm planet does without: the overlay, waves, craters and melting; PRESSED, the torn rock that a
// black hole presses into its disk; SWALLOWED, that all of the crust lies pressed there, with none of its surface left.
#pragma keywords DISTURBED PRESSED SWALLOWED
#include "lib/air.glsl"
#include "lib/noise.glsl"
#include "planet/climate.glsl"
#include "planet/heat.glsl"
#include "planet/water.glsl"
#include "lib/pressed_rock.glsl"

uniform sampler2D _DayMap;
uniform sampler2D _HeightMap;
uniform sampler2D _SlopeMap;
uniform sampler2D _NightMap;
uniform sampler2D _CloudMap;
uniform vec4 _CloudShadow; // The clouds' offset on the map, their thinning and their opacity.
uniform float _HasNight;
uniform float _NightBrightness;

in vec3 v_Direction;
in vec3 v_ToEye;
in vec3 v_Normal;
in vec2 v_Uv;
in vec2 v_Damage;

const float SHARPEN = -0.4; // A bias towards the finer mipmap.

Surface Land(Place place, vec2 uv, float overlay) {
    vec2 slope = texture(_SlopeMap, uv, SHARPEN).rg * 2.0 - 1.0;
    slope += clamp(place.fine.ab * 5.0, -0.5, 0.5) * (0.04 + 0.7 * length(slope)); // Ridges, where it is steep.
    vec3 albedo = Ground(place, texture(_DayMap, uv, SHARPEN), overlay);
    return Surface(albedo * (1.0 + (0.45 - 0.7 * min(albedo.r, 0.5)) * place.fine.a),
                   normalize(normalize(v_Normal) - 1.15 * (slope.x * place.east + slope.y * place.north)), 0.0);
}

float CloudShade(Place place, float sunHeight) {
    vec2 sunward = SunwardUv(place.east, place.north, length(place.direction.xz));
    float cover = texture(_CloudMap, v_Uv + _CloudShadow.xy + sunward * 0.006 / max(sunHeight, 0.3)).r;
    float opacity = CloudOpacity(cover, _CloudShadow.z);
#ifdef DISTURBED
    opacity *= OverLava(textureLod(_LavaMask, v_Uv, 0.0).r); // No cloud is left over the lava to cast a shadow.
#endif
    return 1.0 - 0.7 * _CloudShadow.w * opacity;
}

vec3 CityLights(Place place, vec2 uv, float sunHeight) {
    float glow = texture(_NightMap, uv, SHARPEN).r;
    glow *= 1.0 + 1.6 * place.fine.a * (1.1 - glow);
    vec3 sodium = glow * (vec3(0.3, 0.14, 0.035) + glow * vec3(1.3, 0.75, 0.24));
    return sodium * _HasNight * _NightBrightness * smoothstep(0.06, -0.1, sunHeight);
}

void main() {
#ifdef SWALLOWED
    // All of the crust lies pressed in the disk.
    o_Color = vec4(PressedRock(u_CameraPosition - v_ToEye), 1.0);
    return;
#endif
    Place place;
    place.direction = normalize(v_Direction);
    place.up = normalize(mat3(u_Model) * place.direction);
    place.east = normalize(cross(place.up, u_Model[1].xyz) + 1e-6);
    place.north = cross(place.east, place.up);
    place.latitude = abs(v_Uv.y - 0.5) * 180.0;
    vec2 plane = GlobeToPlane(place.direction);
    place.fine = Noise(plane * 34.0) - 0.5;

    // Roughening the look-ups hides the maps' texels from near by, and leaves coasts ragged at any zoom.
    vec2 uv = v_Uv + place.fine.ba * vec2(0.0003, 0.0006);
    place.height = texture(_HeightMap, uv, -1.0).a;
    place.depth = WaterLevel(length(place.direction.xz)) - place.height;
    float flooded = saturate(0.5 + place.depth / min(fwidth(place.depth) + 1e-5, 0.006));
#ifdef DISTURBED
    place.broad = Noise(plane * 1.1) - 0.5;
    // Water has boiled away long before rock melts, so a sea that is this hot is lava.
    float lava = flooded * step(1200.0, _Temperature);
    float melt = max(Melt(place, v_Uv, v_Damage), lava * (0.55 + 0.35 * min(place.depth, 0.5)));
    float charred = saturate(max(1.3 * v_Damage.x, 3.0 * melt));
    float overlay = Overlay(place);
    vec2 wave = RingWave(place);
    vec3 glow = MeltGlow(place, melt) * mix(vec3(1.0), LavaTint(place), lava);
#else
    place.broad = vec4(0.0);
    const float charred = 0.0, overlay = 0.0;
    const vec2 wave = vec2(0.0);
    const vec3 glow = vec3(0.0);
#endif

    float wet = flooded * (1.0 - charred);
    Surface land = Land(place, uv, overlay);
    Surface sea = Freeze(Sea(place, land.albedo, wave), place, overlay);
    vec3 basalt = vec3(0.022, 0.016, 0.013) + 0.1 * land.albedo;
    vec3 albedo = mix(mix(land.albedo, basalt, charred), sea.albedo, wet);
    vec3 normal = mix(land.normal, sea.normal, wet);

    float sunHeight = dot(place.up, u_SunDirection);
#ifdef PRESSED
    vec3 sun = SunThroughAir(sunHeight); // The clouds are gone, and their shadows with them.
#else
    vec3 sun = SunThroughAir(sunHeight) * CloudShade(place, sunHeight);
#endif
    // The night's light has the darks lifted, or the forests could not be told from the seas.
    vec3 color = albedo * sun * max(dot(normal, u_SunDirection), 0.0) +
                 mix(albedo, mix(vec3(0.45), vec3(0.1), wet), 0.35 * smoothstep(0.35, -0.05, sunHeight)) * SkyLight(sunHeight);
    color += sun * Glint(sea.normal, normalize(v_ToEye)) * sea.gloss * wet * saturate(sunHeight * 5.0);
    // A tsunami's white water stays in sight on the night side.
    color += _HasWave * wet * sea.gloss * max(sea.albedo.r - 0.08, 0.0) * vec3(0.09, 0.15, 0.2);
    color += glow;
#ifndef PRESSED
    color += CityLights(place, uv, sunHeight) * (1.0 - flooded) * (1.0 - charred);
#else
    // A black hole leaves no one to light the cities, and what it presses into its disk is torn rock.
    vec3 world = u_CameraPosition - v_ToEye;
    color = mix(color, PressedRock(world), PressedShare(world));
#endif
    o_Color = vec4(color, 1.0);
}
