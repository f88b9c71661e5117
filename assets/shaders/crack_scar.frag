#pragma vertex decal
#include "lib/scar.glsl"

void main() {
    vec2 p = v_Uv * vec2(0.3, 1.0); // The crack runs along y.
    vec4 course = Noise(vec2(p.y * 0.3, _Seed));
    vec4 rough = Noise(p * 0.8 + _Seed * 3.0);
    float aside = p.x - ((course.r - 0.5) * 0.3 * min(abs(p.y) * 4.0, 1.0) + (rough.r - 0.5) * 0.05);

    // It tears open from the epicentre outward.
    float torn = saturate(smoothstep(0.0, 1.6, _Age) - abs(p.y));
    float open = sqrt(torn) * (0.4 + 1.2 * course.g);
    float gap = abs(aside) / max(0.03 * open, 1e-5);
    float near = saturate(1.0 - abs(aside) / max(0.19 * open, 1e-5)) * smoothstep(1.0, 0.8, abs(v_Uv.x));
    float branches = saturate(1.0 - abs(rough.g - 0.5) * 26.0 / max(near, 1e-3)) * saturate(near * 3.0);

    float chasm = 1.0 - smoothstep(0.8, 1.3, gap);
    float cover = max(max(chasm, branches * 0.9), near * (1.0 + near) * 0.45);
    vec2 slope = vec2(sign(aside) * (chasm * 1.6 - near * 0.5), 0.0) + (rough.ba - 0.5) * 1.5;
    vec3 albedo = mix(vec3(0.15, 0.11, 0.075), vec3(0.015, 0.011, 0.01), max(chasm, branches));

    float fresh = 0.45 + 0.55 * exp(-_Age / 20.0);
    float heat = fresh * max(saturate(1.0 - gap * 1.5) * (0.55 + rough.b), branches * near * 0.7);
    o_Color = vec4(albedo * GroundLight(slope) + Incandescence(saturate(heat)), 1.0) * cover * Unburied();
}
