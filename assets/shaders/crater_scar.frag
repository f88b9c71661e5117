#pragma vertex decal
#include "lib/scar.glsl"

uniform float _Reach; // Of the patch, in crater radii.

void main() {
    vec2 p = v_Uv * _Reach;
    vec2 outward = p / max(length(p), 1e-4);
    vec4 rays = Noise(outward * 0.42 + p * 0.012 + _Seed);
    vec4 rough = Noise(p * 0.24 + _Seed * 3.0);
    float r = length(p) * (1.0 + (rays.g - 0.5) * 0.14 + (rough.a - 0.5) * 0.12);

    // A flat floor, a terraced wall up to the rim at 0.9, and a blanket that slopes away outside.
    float bowl = 1.0 - smoothstep(0.86, 0.93, r);
    float wall = smoothstep(0.45, 0.75, r) * (0.75 + 0.3 * sin(r * 42.0 + rough.g * 9.0));
    float flank = exp(-max(r - 0.9, 0.0) * 3.5);
    float peak = smoothstep(0.24, 0.1, r) * smoothstep(0.0, 0.06, r);
    float rise = mix(-0.55 * flank, wall - 0.8 * peak, bowl);
    vec2 slope = outward * rise + (rough.rb - 0.5) * (1.2 + 1.5 * flank);

    float streak = saturate(rays.r * 5.0 - 1.6 - (r - 1.0) * 0.6 + (rough.g - 0.5) * 1.8);
    float cover = max(bowl, saturate(flank * 2.2 + sqrt(streak) * 0.9)) * smoothstep(1.0, 0.7, length(v_Uv));
    vec3 ejecta = mix(vec3(0.03, 0.022, 0.017), vec3(0.2, 0.145, 0.1), saturate(flank * flank + streak * (rays.b - 0.35)));
    vec3 albedo = mix(ejecta, mix(vec3(0.025, 0.021, 0.02), vec3(0.14, 0.105, 0.08), wall), bowl) * (0.6 + 0.8 * rough.b);

    // The lake of melt crusts over, the more slowly the larger it is; its cracks never quite go out.
    float fresh = exp(-_Age / (9.0 + 60.0 * _HalfAngles.x));
    float lake = smoothstep(0.8, 0.4, r) * (1.0 - 0.7 * peak);
    float veins = saturate(1.0 - abs(rough.g - 0.5) * 13.0);
    float heat = lake * (fresh * (0.3 + 0.8 * rough.r) + veins * (0.3 + 0.12 * fresh)) +
                 fresh * fresh * streak * flank * (1.0 - bowl) * (0.3 + veins * 0.6);

    float shown = smoothstep(0.0, 0.4, _Age);
    o_Color = vec4(albedo * GroundLight(slope) + Incandescence(saturate(heat)), 1.0) * cover * shown *
              max(Unburied(), smoothstep(1.5, 1.0, r));
}
