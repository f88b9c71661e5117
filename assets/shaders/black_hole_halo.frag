#pragma vertex billboard
// Faces the eye: the photon ring just outside the shadow, and the glow of bent light round it.
uniform float _ShadowShare; // The shadow's radius over the quad's half width.

in vec2 v_Uv;

void main() {
    float r = 2.0 * length(v_Uv - 0.5);
    float outside = max(r - _ShadowShare, 0.0) / max(1.0 - _ShadowShare, 1e-3);
    float ring = exp(-pow(outside / 0.035, 2.0));
    float glow = exp(-5.0 * outside) * (1.0 - smoothstep(0.8, 1.0, r));
    float shown = step(_ShadowShare, r);
    o_Color = vec4((vec3(1.0, 0.82, 0.6) * 3.0 * ring + vec3(1.0, 0.5, 0.2) * 0.35 * glow) * shown, 1.0);
}
