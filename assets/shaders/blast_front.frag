// A shock wave over the ground: a flash that burns out inside a spreading ring of dust.
#pragma vertex decal
#include "lib/lighting.glsl"
#include "lib/noise.glsl"

uniform float _Radius;            // Of the front, as a share of the patch.
uniform float _EmissionIntensity; // From 1 down to 0.
uniform float _Fire;              // 0 for a quake, which only raises dust.

in vec3 v_Normal;
in vec2 v_Uv;

void main() {
    float strength = _EmissionIntensity;
    float r = length(v_Uv);
    vec4 noise = Noise(v_Uv * (0.25 + 0.3 * r / _Radius));
    float behind = (_Radius - r) / (0.25 + 0.75 * _Radius) + (noise.r - 0.5) * 0.03;

    float front = smoothstep(-0.01, 0.01, behind) * exp(-max(behind, 0.0) * 16.0);
    float echo = exp(-abs(behind - 0.3) * 28.0) * 0.35;
    float dust = saturate((front + echo) * (0.3 + 1.4 * noise.g)) * saturate(strength * 2.2) * 0.7;
    vec3 color = mix(vec3(0.62, 0.5, 0.36), vec3(0.8, 0.76, 0.72) * smoothstep(0.6, 0.25, strength), _Fire) * (Sunlight(normalize(v_Normal)) + 0.12) * dust;

    float fireball = saturate(1.0 - r / _Radius);
    float heat = (front * smoothstep(0.15, 0.7, strength) + sqrt(fireball) * strength * strength) * (0.1 + 1.5 * noise.b);
    float flash = pow(strength, 7.0) * pow(saturate(1.0 - r), 5.0);
    color += _Fire * (vec3(3.4, 0.85, 0.1) * heat * heat + Incandescence(min(heat, 1.2)) * heat + vec3(26.0, 19.0, 12.0) * flash);
    o_Color = vec4(color, max(dust, _Fire * saturate(heat * 1.5) * 0.85)) * smoothstep(1.0, 0.95, r);
}
