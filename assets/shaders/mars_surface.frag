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
const vec3 FRESH_ROCK = vec3(0.075, 0.055, 0.048);
const vec3 FROST = vec3(0.86, 0.82, 0.78);
const vec3 BARE_ICE = vec3(0.52, 0.70, 0.86);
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

// The caps draw back towards the poles as the climate takes their frost, which bares their spiral troughs.
float Cap(vec3 up, vec4 broad, vec4 fine, float painted) {
    bool north = up.y > 0.0;
    float left = north ? 1.0 - _FrostLoss.x : 0.7 * _PolarCO2 + 0.3 * (1.0 - _FrostLoss.y);
    float fromPole = abs(abs(v_Uv.y - 0.5) - 0.5) * 180.0;
    float inside = mix(3.5, 13.0, left) * (1.0 + 0.7 * broad.g + 0.35 * broad.b + 0.2 * fine.g) - fromPole;
    inside += 3.0 * painted * left;
    float trough = smoothstep(0.45, 1.0, sin(v_Uv.x * 6.0 * PI + 1.5 * fromPole + 9.0 * broad.g + 2.0 * fine.r));
    float solid = smoothstep(-0.5, 0.9, inside) * (1.0 - 0.5 * trough * smoothstep(1.0, 6.0, fromPole));
    return max(solid, 0.3 * left * smoothstep(-8.0, 0.0, inside + 9.0 * fine.b));
}

void main() {
    vec3 up = normalize(v_Direction);
    vec3 east = normalize(vec3(-up.z, 0.0, up.x) + 1e-7);
    vec3 north = cross(east, up);
    vec2 plane = GlobeToPlane(up);
    vec4 broad = Noise(plane * 1.3) - 0.5;
    vec4 fine = Noise(plane * 9.0) - 0.5;

    // Roughening the look-ups hides the maps' texels from near by.
    vec2 uv = v_Uv + fine.ba * vec2(0.001, 0.002);
    vec3 albedo = texture(_BaseMap, uv, -0.4).rgb;
    float painted = smoothstep(0.16, 0.45, albedo.b) * smoothstep(0.86, 0.92, abs(up.y));
    albedo = mix(albedo * vec3(1.0, 0.8, 0.68), POLAR_SOIL, painted);
    albedo *= 1.0 + 0.25 * broad.a + 0.2 * fine.b + 0.15 * fine.a;
    albedo = mix(albedo, FROST, Cap(up, broad, fine, painted));

    // A crater that is smaller than a texel of the mask shows by being steeper than any old ground.
    vec2 marks = textureLod(_ImpactMask, uv, 0.0).rg;
    float steepness = length(v_Downhill);
    float crater = saturate(marks.r * (7.0 + 9.0 * fine.g + 8.0 * broad.b));
    float rim = smoothstep(0.0, 0.05, marks.r) * smoothstep(0.22, 0.07, marks.r);
    vec3 rock = mix(FRESH_ROCK, POLAR_SOIL, saturate(0.22 + 0.6 * rim + 0.7 * broad.g + 0.4 * fine.r - 0.2 * marks.r));
    albedo = mix(albedo, rock, 0.9 * max(crater, smoothstep(0.09, 0.16, steepness)));
    float bared = mix(textureLod(_PreviousImpactMask, uv, 0.0).g, marks.g, _IceReveal);
    float ice = smoothstep(0.1, 0.5, bared * (1.0 + 1.8 * fine.g + 1.5 * broad.a));
    albedo = mix(albedo, BARE_ICE * (1.0 + 0.5 * fine.b), 0.9 * ice);
    albedo = mix(albedo, vec3(0.42, 0.24, 0.13), 0.3 * _Dust);

    vec3 downhill = mix(3.0, 22.0, crater) * v_Downhill + 7.0 * (1.0 - 0.85 * crater) * FineDownhill(up, east, north);
    downhill += (fine.b * east + fine.a * north) * (0.16 + 0.7 * min(length(downhill), 0.6) + 0.2 * crater);
    vec3 normal = normalize(up + downhill * inversesqrt(1.0 + 1.2 * dot(downhill, downhill)));

    // Dusty ground stays bright well towards the terminator.
    float sunHeight = dot(up, v_Sun);
    float facing = max(dot(normal, v_Sun), 0.0);
    float lit = facing / (0.3 + 0.7 * facing) * mix(0.75, 1.0, facing) * smoothstep(-0.05, 0.2, sunHeight);
    vec3 twilight = vec3(0.05, 0.035, 0.028) * smoothstep(-0.2, 0.15, sunHeight);
    vec3 color = albedo * (0.8 * u_SunColor * lit + twilight + NIGHT_LIGHT);

    float fromMelt = distance(up, _Melt.xyz) / max(_Melt.w, 1e-6);
    float pool = saturate(1.0 - 1.5 * fromMelt * fromMelt);
    float veins = saturate(1.0 - 5.0 * min(abs(broad.b + 0.3 * fine.b), 0.04 + abs(fine.g)));
    color += Incandescence(saturate(_MeltHeat * pool * mix(0.25 + 0.4 * _MeltHeat, 1.0, veins) * 0.9));
    o_Color = vec4(color, 1.0);
}
