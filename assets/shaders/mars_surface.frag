// The ground of Mars: dust and basalt in exaggerated relief, the polar caps, and what impacts leave.
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform sampler2D _BaseMap;
uniform sampler2D _HeightMap;
uniform vec4 _HeightMap_TexelSize;
uniform sampler2D _ImpactMask; // Red for craters, green for bared ice.
uniform sampler2D _PreviousImpactMask;
uniform float _IceReveal;
uniform float _PolarCO2;
uniform vec2 _FrostLoss; // North and south.
uniform float _Dust;
uniform vec4 _Melt; // The newest crater's direction and angular radius.
uniform float _MeltHeat;

in vec3 v_Direction;
in vec3 v_Downhill;
in vec2 v_Uv;
flat in vec3 v_Sun;

const vec3 POLAR_SOIL = vec3(0.30, 0.17, 0.10);
const vec3 RIM_ROCK = vec3(0.29, 0.16, 0.095);
const vec3 RIM_CREST = vec3(0.56, 0.38, 0.25); // Fresh rock, thrown up and not yet dusted over.
const vec3 EJECTA = vec3(0.47, 0.31, 0.2);
const vec3 FLOOR_ROCK = vec3(0.075, 0.05, 0.042);
const vec3 FROST = vec3(1.05, 1.02, 1.0);
const vec3 BARE_ICE = vec3(0.42, 0.66, 0.92);
const vec3 NIGHT_LIGHT = vec3(0.034, 0.042, 0.066);

// The hills that are too small for the mesh.
vec3 FineDownhill(vec3 up, vec3 east, vec3 north) {
    const float HEIGHT_RANGE = 31.0 / 3389.5;
    float girth = max(length(up.xz), 0.05);
    vec2 reach = max(_HeightMap_TexelSize.y, 0.7 * fwidth(v_Uv.y)) * vec2(0.5 / girth, 1.0);
    vec2 corner = v_Uv - 0.5 * reach;
    float here = textureLod(_HeightMap, corner, 0.0).a;
    vec2 rise = vec2(textureLod(_HeightMap, corner + vec2(reach.x, 0.0), 0.0).a,
                     textureLod(_HeightMap, corner + vec2(0.0, reach.y), 0.0).a) - here;
    return -(rise.x * east + rise.y * north) * (HEIGHT_RANGE / (PI * reach.y));
}

// Away from the centre of the crater here. The widest craters are too shallow for the mesh's normals alone.
vec3 Outward(vec2 uv, vec3 east, vec3 north) {
    vec2 reach = vec2(0.5 / max(sin(PI * uv.y), 0.05), 1.0) / 170.0;
    float behind = textureLod(_ImpactMask, uv - 0.5 * reach, 0.0).r;
    vec2 fall = behind - vec2(textureLod(_ImpactMask, uv + reach * vec2(0.5, -0.5), 0.0).r,
                              textureLod(_ImpactMask, uv + reach * vec2(-0.5, 0.5), 0.0).r);
    return (fall.x * east + fall.y * north) / (length(fall) + 0.004);
}

// How steeply the ground falls outward: down the rim's outer flank, and up its terraced inner wall.
float CraterSlope(float inward) {
    float flank = smoothstep(0.02, 0.08, inward) * smoothstep(0.16, 0.13, inward);
    float wall = smoothstep(0.14, 0.17, inward) * smoothstep(0.5, 0.2, inward) * (1.0 + 0.35 * sin(70.0 * inward));
    return 0.9 * flank - 1.3 * wall;
}

// The newest crater's blanket of thrown-out rock and its rays, out to some four of its radii, broken up by the ground.
float Ejecta(vec3 up, vec4 broad, vec4 fine) {
    if (_Melt.w <= 0.0) return 0.0;
    float away = distance(up, _Melt.xyz) / _Melt.w; // In crater radii.
    if (away > 4.5) return 0.0;
    vec3 across = normalize(cross(_Melt.xyz, abs(_Melt.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
    vec3 off = up - _Melt.xyz * dot(up, _Melt.xyz);
    // Whole numbers of waves once round, so that the rays meet where the angle starts again.
    float angle = atan(dot(off, cross(_Melt.xyz, across)), dot(off, across));
    float wide = 0.5 + 0.5 * sin(9.0 * angle + 2.0 * sin(4.0 * angle) + 1.3);
    float narrow = 0.5 + 0.5 * sin(23.0 * angle + 3.0 * sin(5.0 * angle) + 0.4);
    float rays = pow(wide * narrow, 2.5) * (1.0 - smoothstep(1.3, 3.2 + 2.5 * wide + 2.0 * broad.r, away));
    float blanket = 1.0 - smoothstep(1.0, 1.6 + 0.5 * wide + broad.g, away);
    float outside = smoothstep(0.85, 1.05, away); // The rim and the floor have their own look.
    // The thrown rock lands within some two seconds of the blast, nearest first, while the melt's heat begins to fall.
    float landed = 1.0 + 5.0 * smoothstep(1.0, 0.85, _MeltHeat);
    float arrived = 1.0 - smoothstep(landed - 0.3, landed, away);
    return saturate((0.7 * blanket + 1.6 * rays) * (0.75 + 0.9 * fine.r + 0.6 * broad.b)) * outside * arrived;
}

// The caps draw back towards the poles as the climate takes their frost, which bares their spiral troughs.
float Cap(vec3 up, vec4 broad, vec4 fine, float painted) {
    bool north = up.y > 0.0;
    float left = north ? 1.0 - _FrostLoss.x : 0.7 * _PolarCO2 + 0.3 * (1.0 - _FrostLoss.y);
    float fromPole = abs(abs(v_Uv.y - 0.5) - 0.5) * 180.0;
    float inside = mix(3.5, 13.0, left) * (1.0 + 0.7 * broad.g + 0.35 * broad.b + 0.2 * fine.g) - fromPole;
    inside += 3.0 * painted * left;
    float spiral = sin(v_Uv.x * 14.0 * PI + 2.7 * fromPole + 11.0 * broad.g + 3.0 * fine.r);
    float trough = smoothstep(0.1, 1.1, spiral) * saturate(0.45 + 2.5 * broad.b + fine.g) * smoothstep(1.0, 7.0, fromPole);
    float solid = smoothstep(-1.0, 2.2, inside + 4.0 * fine.b - 2.0 * trough);
    float rime = 0.2 * left * smoothstep(-9.0, 1.0, inside + 7.0 * fine.b);
    return max(solid * solid * (0.92 - 0.6 * trough + 0.25 * fine.g), rime * rime * 4.0);
}

void main() {
    vec3 up = normalize(v_Direction);
    vec3 east = normalize(vec3(-up.z, 0.0, up.x) + 1e-7);
    vec3 north = cross(east, up);
    vec2 plane = GlobeToPlane(up);
    vec4 broad = Noise(plane * 1.3) - 0.5;
    vec4 fine = Noise(plane * 9.0) - 0.5;

    // Roughening the look-ups hides the maps' texels from near by.
    vec2 uv = v_Uv + fine.ba * vec2(0.0008, 0.0016);
    vec3 albedo = texture(_BaseMap, uv, -0.4).rgb;
    float painted = smoothstep(0.16, 0.45, albedo.b) * smoothstep(0.86, 0.92, abs(up.y));
    albedo = mix(albedo * vec3(0.78, 0.61, 0.54) + vec3(0.03, 0.02, 0.016), POLAR_SOIL, painted);
    albedo *= 1.0 + 0.25 * broad.a + 0.2 * fine.b + 0.15 * fine.a;
    albedo = mix(albedo, FROST, Cap(up, broad, fine, painted));

    // A crater that is smaller than a texel of the mask shows by being steeper than any old ground.
    vec2 marks = textureLod(_ImpactMask, uv, 0.0).rg;
    float steepness = length(v_Downhill);
    float inward = 0.5 - sin(asin(1.0 - 2.0 * marks.r) / 3.0); // From 0 at the edge to 1 at the centre.
    inward *= 1.0 + 0.7 * broad.b + 0.3 * fine.g;
    float crater = smoothstep(0.02, 0.12, inward);
    float bowl = smoothstep(0.14, 0.4, inward + 0.25 * broad.g * inward);
    float crest = smoothstep(0.03, 0.09, inward) * smoothstep(0.2, 0.12, inward);
    vec3 rock = mix(mix(RIM_ROCK, RIM_CREST, crest), FLOOR_ROCK, bowl) * (1.0 + 0.8 * broad.a + 0.6 * fine.g);
    albedo = mix(albedo, FLOOR_ROCK, 0.7 * smoothstep(0.1, 0.17, steepness));
    albedo = mix(albedo, EJECTA * (1.0 + 0.5 * fine.g + 0.4 * broad.a), 0.8 * Ejecta(up, broad, fine));
    albedo = mix(albedo, rock, crater * mix(0.9, 1.0, bowl)); // Nothing of the frost is left on the floor.
    // The blast bares the ice round a crater; its floor is rock and melt.
    float bared = mix(textureLod(_PreviousImpactMask, uv, 0.0).g, marks.g, _IceReveal) * (1.0 - crater);
    float ice = smoothstep(0.1, 0.7, bared * (0.9 + 1.8 * fine.g + 1.5 * broad.a + fine.b));
    albedo = mix(albedo, BARE_ICE * (1.0 + 0.5 * fine.b), 0.85 * ice * ice);
    albedo = mix(albedo, vec3(0.42, 0.24, 0.13), 0.08 * _Dust);

    vec3 downhill = mix(4.0, 12.0, crater) * v_Downhill + 10.0 * (1.0 - 0.7 * crater) * FineDownhill(up, east, north);
    downhill += Outward(uv, east, north) * CraterSlope(inward);
    downhill += (fine.b * east + fine.a * north) * (0.24 + 0.7 * min(length(downhill), 0.6) + 0.2 * crater);
    downhill *= inversesqrt(1.0 + dot(downhill, downhill));

    // Dusty ground stays bright well towards the terminator. Slopes are lit as by a lower Sun, or noon would be flat.
    float sunHeight = dot(up, v_Sun);
    float sunward = dot(downhill, v_Sun) * inversesqrt(1.03 - sunHeight * sunHeight);
    float lit = sqrt(max(sunHeight, 0.0)) * smoothstep(-0.02, 0.3, sunHeight);
    lit *= max(1.0 + sunward * mix(2.0, 0.9, sunHeight) - 0.25 * dot(downhill, downhill), 0.04);
    vec3 twilight = vec3(0.05, 0.035, 0.028) * smoothstep(-0.2, 0.15, sunHeight);
    vec3 color = albedo * (0.8 * u_SunColor * lit + twilight + NIGHT_LIGHT);

    // The melt pools in the middle of the floor, and its crust soon darkens between the cracks that still glow.
    float fromMelt = distance(up, _Melt.xyz) / max(_Melt.w, 1e-6);
    float pool = saturate(1.0 - 4.0 * fromMelt * fromMelt) * (0.8 + 0.5 * broad.g);
    float basin = saturate(1.0 - 1.8 * fromMelt * fromMelt);
    float veins = saturate(1.0 - 11.0 * min(abs(broad.b + 0.2 * fine.g), 0.035 + abs(fine.r)));
    float heat = max(sqrt(_MeltHeat * pool) * 0.75 * _MeltHeat * _MeltHeat,
                     sqrt(_MeltHeat * basin) * 0.8 * veins * veins);
    color += Incandescence(heat);
    o_Color = vec4(color, 1.0);
}
